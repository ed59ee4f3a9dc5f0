#pragma once
// The store's game service on the city map: asks once, after the first-run tutorial,
// whether to sign in; signs in when the player agreed; then raises the three local totals
// to the player's own scores on the boards where those are higher. The leaderboard button
// shows the service's boards screen.
//
// Answers that arrive after this controller is gone (the map was left during a sign-in or
// a score load) are dropped.
#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace engine {
struct ScoreLoadResult;
}

class LeaderBoardController : public engine::Behaviour {
    KV_CLASS(LeaderBoardController)
public:
    bool isAuthorized = false;
    std::string leader_bestGrower;
    std::string leader_weedMarvek;
    std::string leader_bestSeller;

    void OnStart() override;

    void ConnectToGPS();
    void ShowConnectionPopup();
    void Authorize();
    void ConnectToGPSbtn();
    void DontConnectToGPSbtn();
    void GetScoresForAndroid();
    void ShowTable();
    // The other platform's variant: for each "board:key" pair of Ids (comma-separated),
    // loads the board's top scores and writes the largest into the key.
    void GetScoresForIos(std::string_view Ids);

    static constexpr std::string_view kAutoConnectKey = "AutoConnectToGPS";
    static constexpr std::string_view kTutorCompleteKey = "TutorComplete";
    static constexpr std::string_view kBestGrowerKey = "BestGrower";
    static constexpr std::string_view kBestSellerKey = "BestSeller";
    static constexpr std::string_view kWeedMarvekKey = "WeedMarvek";
    // The sign-in question.
    static constexpr std::string_view kPopupTitle = "Game service";
    static constexpr std::string_view kPopupText = "Connect to the game service to use leaderboards?";

    // A formatted score as an int: anything but decimal digits, or a value beyond the int
    // range, counts as 0. The money board drops its last six characters first (it holds
    // money multiplied by 1,000,000).
    static int ParseScore(std::string_view formatted, bool moneyBoard);
    // Writes the score into the key only when it raises it (an absent key: above 0).
    static void RaiseTotal(std::string_view key, int score);

    static void Register();

private:
    void OnAuthenticated(bool ok);
    void OnScore(std::string_view key, bool moneyBoard, const engine::ScoreLoadResult& result);
};
