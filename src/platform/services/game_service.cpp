/*
 * Signs the player in, keeps the best score of each board and answers score queries. The core
 * checks a request, asks the form through SignIn, Store or Stored, and hands the answer to
 * Deliver, which drops it if ResetRun comes first. The desktop form reads its boards from a JSON
 * file on first use and rewrites that file when a score improves, while the test form works
 * directly on the TestDevice it was given. The desktop boards are shown as an alert, so the alert
 * service must outlive this one.
 */
#include "platform/services/game_service.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/save/atomic_file.h"
#include "platform/save/data_folder.h"
#include "platform/services/alerts.h"
#include "platform/services/service_internal.h"
#include "platform/services/service_settings.h"

namespace engine::services_internal {
namespace {

// Sign-in, the checks and the delivery are shared; the forms differ in who the player
// is and where the boards are kept. Everything is decided at the call and delivered on
// the next frame.
class GameServiceCore : public GameService {
public:
    void Authenticate(ResultFn done) override {
        // Sign-in takes effect here and only the answer waits, so in the desktop form a
        // ReportScore straight after Authenticate is already accepted.
        bool ok = SignIn();
        Deliver([done = std::move(done), ok] {
            if (done) done(ok);
        });
    }

    void ReportScore(long long score, std::string_view boardId, ResultFn done) override {
        Given(std::string(boardId), score);
        // The order matters: Store changes the boards, so it is reached only for a signed-in
        // player and a named board.
        bool ok = IsSignedIn() && !boardId.empty() && Store(std::string(boardId), score);
        Deliver([done = std::move(done), ok] {
            if (done) done(ok);
        });
    }

    void LoadScores(std::string_view boardId, const ScoreQuery& query, ScoresFn done) override {
        ScoreLoadResult result;
        result.boardId = std::string(boardId);
        if (!IsSignedIn()) {
            result.error = "Not signed in";
        } else if (boardId.empty() || query.rowCount < 1) {
            result.error = "Bad score query";
        } else {
            // A board without a score is still a success, with an empty list and no player row.
            result.ok = true;
            // The boards hold the local player only, so the player's row is the one row.
            if (std::optional<long long> v = Stored(result.boardId)) {
                BoardScore s;
                s.boardId = result.boardId;
                s.playerId = PlayerId();
                s.value = *v;
                s.formattedValue = Formatted(result.boardId, *v);
                s.rank = 1;
                result.scores.push_back(s);
                result.playerScore = s;
            }
        }
        Deliver([done = std::move(done), result = std::move(result)] {
            if (done) done(result);
        });
    }

    void ShowLeaderboards() override {
        if (!IsSignedIn()) {
            Log::Info("Leaderboards not shown: the player is not signed in");
            return;
        }
        // Counted only after the sign-in check, so a refused request does not show up in
        // BoardsShown.
        ++shown_;
        Present();
    }

    int BoardsShown() const override { return shown_; }

    void ResetRun() override {
        shown_ = 0;
        // Dropping the old token silences the answers still waiting: their callers are not called
        // back at all.
        token_ = std::make_shared<int>(0);
    }

protected:
    virtual bool SignIn() = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::optional<long long> Stored(const std::string& boardId) = 0;
    // Keeps the better score; false when it could not be kept.
    virtual bool Store(const std::string& boardId, long long score) = 0;
    virtual void Present() {}
    // A score as the service formats it.
    virtual std::string Formatted(const std::string& /*boardId*/, long long v) { return std::to_string(v); }
    // Every score reported, before it is checked.
    virtual void Given(const std::string& /*boardId*/, long long /*score*/) {}

private:
    // The posted function holds the token weakly and its data by value, so it touches nothing of
    // the service when it runs late.
    void Deliver(std::function<void()> fn) {
        PostNextFrame([fn = std::move(fn), token = std::weak_ptr<int>(token_)] {
            if (!token.expired()) fn();
        });
    }

    int shown_ = 0;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

constexpr const char* kBoardsFile = "leaderboards.json";

class DesktopGameService final : public GameServiceCore {
public:
    explicit DesktopGameService(AlertService& alerts) : alerts_(alerts) {}

    bool IsSignedIn() const override { return signedIn_; }

    void ResetRun() override {
        GameServiceCore::ResetRun();
        signedIn_ = false;
        // Makes the next use read the file again. The file itself is left alone, so stored scores
        // carry over to the next run.
        loaded_ = false;
        boards_.clear();
    }

protected:
    // The local player is always there to sign in.
    bool SignIn() override {
        signedIn_ = true;
        return true;
    }
    std::string PlayerId() const override { return "local"; }

    std::optional<long long> Stored(const std::string& boardId) override {
        LoadBoards();
        auto it = boards_.find(boardId);
        if (it == boards_.end()) return std::nullopt;
        return it->second;
    }

    bool Store(const std::string& boardId, long long score) override {
        // Needed before the write below: the file is rebuilt whole from boards_, so boards not
        // read first would be lost from it.
        LoadBoards();
        auto it = boards_.find(boardId);
        // An equal or lower score counts as kept and writes nothing: with 500 stored, 400 returns
        // true here, while 600 goes on to replace it.
        if (it != boards_.end() && it->second >= score) return true;
        boards_[boardId] = score;
        nlohmann::json doc = {{"boards", nlohmann::json::object()}};
        for (const auto& [id, value] : boards_) doc["boards"][id] = value;
        return WriteFileAtomic(DataFolder::File(kBoardsFile), doc.dump(1, '\t'));
    }

    void Present() override {
        LoadBoards();
        std::string lines;
        for (std::string_view key :
             {setting::kBoardBestGrower, setting::kBoardBestSeller, setting::kBoardWeedMarvek}) {
            std::string id = ServiceSettings::GetString(key);
            auto it = boards_.find(id);
            // A board without a score gets a dash, so each of the three boards has its line.
            lines += id + ": " + (it == boards_.end() ? std::string("-") : std::to_string(it->second)) + "\n";
        }
        AlertRequest alert;
        alert.title = "Leaderboards";
        alert.message = lines;
        // The empty callback means that the button only closes the alert.
        alert.actions.push_back(AlertAction{"Close", {}});
        alerts_.Show(std::move(alert));
    }

private:
    void LoadBoards() {
        if (loaded_) return;
        // Set before the read, so a missing or damaged file is tried once per run and not at each
        // call.
        loaded_ = true;
        boards_.clear();
        const auto file = DataFolder::File(kBoardsFile);
        std::optional<std::string> text = ReadFile(file, 1u << 20);
        // No text is not treated as damage: the boards just start empty, as they do before a first
        // score is stored.
        if (!text) return;
        // With false as the last argument, bad JSON gives a discarded value instead of an
        // exception; the checks below look for that first.
        nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
        bool good =
            !doc.is_discarded() && doc.is_object() && doc.contains("boards") && doc["boards"].is_object();
        if (good) {
            // Entries are taken one by one, and one that is not an integer is skipped without
            // rejecting the rest: {"a": 5, "b": "x"} loads only a.
            for (auto it = doc["boards"].begin(); it != doc["boards"].end(); ++it)
                if (it.value().is_number_integer()) boards_[it.key()] = it.value().get<long long>();
            return;
        }
        // Moved away so that the next Store, which writes under the same name, does not replace
        // the damaged file.
        MoveAside(file, "damaged");
        Log::Error("leaderboards.json is damaged; it was kept aside and the local boards start empty");
    }

    AlertService& alerts_;
    bool signedIn_ = false;
    bool loaded_ = false;
    std::map<std::string, long long> boards_;
};

class TestGameService final : public GameServiceCore {
public:
    explicit TestGameService(TestDevice& device) : device_(device) {}

    // Read from the device each time, so a change by the script counts at once, even in the middle
    // of a run.
    bool IsSignedIn() const override { return device_.signedIn; }

protected:
    bool SignIn() override {
        // authSucceeds matters only for a player who is signed out; one already signed in stays so
        // and gets true.
        if (!device_.signedIn && device_.authSucceeds) device_.signedIn = true;
        return device_.signedIn;
    }
    std::string PlayerId() const override { return "test-player"; }

    std::optional<long long> Stored(const std::string& boardId) override {
        auto it = device_.boardScores.find(boardId);
        if (it == device_.boardScores.end()) return std::nullopt;
        return it->second;
    }

    bool Store(const std::string& boardId, long long score) override {
        // emplace leaves an existing score alone, and the next line raises it only if the new one
        // is higher. With 500 kept, a report of 300 changes nothing and the script's text stays;
        // 500 or 600 removes that text.
        auto [it, added] = device_.boardScores.emplace(boardId, score);
        if (!added && it->second < score) it->second = score;
        // A kept new score replaces a text the script set.
        if (it->second == score)
            if (auto t = device_.boardTexts.find(boardId); t != device_.boardTexts.end())
                device_.boardTexts.erase(t);
        return true;
    }

    std::string Formatted(const std::string& boardId, long long v) override {
        auto it = device_.boardTexts.find(boardId);
        // A text set by the script wins over the plain digits, so a query can return a formatted
        // value that differs from the number.
        return it == device_.boardTexts.end() ? std::to_string(v) : it->second;
    }

    void Given(const std::string& boardId, long long score) override {
        // Holds the latest report even if it was lower than the kept score or refused because the
        // player was signed out.
        device_.lastReported[boardId] = score;
    }

    void ResetRun() override {
        GameServiceCore::ResetRun();
        // Only the record of reports is cleared; sign-in and scores belong to the device and last
        // into the next run.
        device_.lastReported.clear();
    }

private:
    // Not const, unlike a plain source of settings: sign-in and stored scores are written back
    // here, and the device must outlive the service.
    TestDevice& device_;
};

}  // namespace

std::unique_ptr<GameService> MakeDesktopGameService(AlertService& alerts) {
    return std::make_unique<DesktopGameService>(alerts);
}
std::unique_ptr<GameService> MakeTestGameService(TestDevice& device) {
    return std::make_unique<TestGameService>(device);
}

}  // namespace engine::services_internal
