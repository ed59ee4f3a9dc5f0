#pragma once
// The store's game service: sign-in of the local player, scores on boards, the boards
// screen. Board ids are settings ("boards.bestGrower", "boards.bestSeller",
// "boards.weedMarvek"). Every result arrives on the main thread on a later frame; wrap a
// callback that touches a component with BindTo (listener.h).
//   desktop form: a local player who signs in at the first request; each board keeps
//                 the player's best score in leaderboards.json in the data folder.
//   test form:    signed in or not as the script sets (`device signed-in true|false`);
//                 sign-in succeeds unless `device auth fail`; boards live in memory and
//                 `device score BOARD VALUE` sets the player's score on one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ScoreCollection { Public, Social };
enum class ScoreTimeSpan { AllTime, Weekly, Daily };

struct ScoreQuery {
    int start = 1;
    int rowCount = 1;
    // Rows around the player's own score rather than from the top.
    bool playerCentered = true;
    ScoreCollection collection = ScoreCollection::Public;
    ScoreTimeSpan timeSpan = ScoreTimeSpan::AllTime;
};

struct BoardScore {
    std::string boardId;
    std::string playerId;
    long long value = 0;
    std::string formattedValue;  // the value's decimal digits
    int rank = 0;
};

struct ScoreLoadResult {
    bool ok = false;
    std::string boardId;
    std::vector<BoardScore> scores;
    std::optional<BoardScore> playerScore;  // empty when the player has no score there
    std::string error;
};

class GameService {
public:
    using ResultFn = std::function<void(bool ok)>;
    using ScoresFn = std::function<void(const ScoreLoadResult&)>;
    virtual ~GameService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void Authenticate(ResultFn done) = 0;
    // Keeps the better of the stored and the reported score; fails when signed out.
    virtual void ReportScore(long long score, std::string_view boardId, ResultFn done = {}) = 0;
    // Fails when signed out. The local player's score, when there is one, comes as
    // playerScore and among the scores.
    virtual void LoadScores(std::string_view boardId, const ScoreQuery& query, ScoresFn done) = 0;
    // The screen of every board; nothing when signed out (logged).
    virtual void ShowLeaderboards() = 0;
    // Times the boards screen was shown since the run began.
    virtual int BoardsShown() const = 0;

    virtual void ResetRun() = 0;
};

}  // namespace engine
