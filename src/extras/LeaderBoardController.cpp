/*
 * Runs sign-in and score loading as a chain of callbacks. On the map, ConnectToGPS decides from
 * saved keys whether to ask, sign in or stay silent; a successful sign-in leads through
 * OnAuthenticated to three score requests, and each answer passes OnScore, ParseScore and
 * RaiseTotal on its way into the saved totals. The auto-connect key carries the player's choice
 * from one visit to the next.
 */
#include "extras/LeaderBoardController.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/services/services.h"

using engine::BindTo;
using engine::Log;
using engine::Prefs;
using engine::Services;

void LeaderBoardController::OnStart() {
    Log::Info("LeaderBoardController: boards of the store's game service");
    // The board ids have to be in place before ConnectToGPS runs, since the score requests it can
    // lead to use them.
    leader_bestGrower = engine::ServiceSettings::GetString(engine::setting::kBoardBestGrower);
    leader_weedMarvek = engine::ServiceSettings::GetString(engine::setting::kBoardWeedMarvek);
    leader_bestSeller = engine::ServiceSettings::GetString(engine::setting::kBoardBestSeller);
    if (engine::World::ActiveSceneName() == "Map") ConnectToGPS();
}

void LeaderBoardController::ConnectToGPS() {
    if (Services::Games().IsSignedIn() || !Prefs::HasKey(kTutorCompleteKey)) return;
    // The key has three states: absent means the player was never asked, 1 means sign in without
    // asking, and 0 means stay silent.
    if (!Prefs::HasKey(kAutoConnectKey))
        ShowConnectionPopup();
    else if (Prefs::GetInt(kAutoConnectKey, 0) == 1)
        Authorize();
}

// The key reads 0 from the moment the question is up, so the map asks only once; only
// "Connect" turns the automatic sign-in on.
void LeaderBoardController::ShowConnectionPopup() {
    engine::AlertRequest alert;
    alert.title = std::string(kPopupTitle);
    alert.message = std::string(kPopupText);
    alert.actions.push_back({"Connect", BindTo(this, [this] { ConnectToGPSbtn(); })});
    alert.actions.push_back({"Dismiss", BindTo(this, [this] { DontConnectToGPSbtn(); })});
    alert.onDismiss = BindTo(this, [this] { DontConnectToGPSbtn(); });
    Services::Alerts().Show(std::move(alert));
    Prefs::SetInt(kAutoConnectKey, 0);
}

void LeaderBoardController::Authorize() {
    Services::Games().Authenticate(BindTo(this, [this](bool ok) { OnAuthenticated(ok); }));
}

void LeaderBoardController::OnAuthenticated(bool ok) {
    Log::Info(std::string("Game Service: Authenticate: ") + (ok ? "True" : "False"));
    isAuthorized = ok;
    if (ok) GetScoresForAndroid();
}

void LeaderBoardController::ConnectToGPSbtn() {
    Authorize();
    // Stored without waiting for the result, so after a failed sign-in the next visit to the map
    // tries again.
    Prefs::SetInt(kAutoConnectKey, 1);
}

void LeaderBoardController::DontConnectToGPSbtn() {
    Prefs::SetInt(kAutoConnectKey, 0);
}

void LeaderBoardController::GetScoresForAndroid() {
    if (!isAuthorized) return;
    // The player-centred window of one row carries the player's own score.
    engine::ScoreQuery query;
    // All three boards share this query. Their answers may come in any order, which does no harm
    // because each writes a different key.
    query.start = 1;
    query.rowCount = 1;
    query.playerCentered = true;
    query.collection = engine::ScoreCollection::Public;
    query.timeSpan = engine::ScoreTimeSpan::AllTime;
    engine::GameService& games = Services::Games();
    games.LoadScores(leader_bestGrower, query, BindTo(this, [this](const engine::ScoreLoadResult& r) {
                         OnScore(kBestGrowerKey, false, r);
                     }));
    games.LoadScores(leader_bestSeller, query, BindTo(this, [this](const engine::ScoreLoadResult& r) {
                         OnScore(kBestSellerKey, false, r);
                     }));
    Log::Info("Weed Marvek data-----");
    games.LoadScores(leader_weedMarvek, query, BindTo(this, [this](const engine::ScoreLoadResult& r) {
                         OnScore(kWeedMarvekKey, true, r);
                     }));
}

void LeaderBoardController::OnScore(std::string_view key, bool moneyBoard,
                                    const engine::ScoreLoadResult& result) {
    // A load can succeed and still bring no score for the player; the saved total then stays as it
    // is.
    if (!result.ok || !result.playerScore) return;
    RaiseTotal(key, ParseScore(result.playerScore->formattedValue, moneyBoard));
}

int LeaderBoardController::ParseScore(std::string_view formatted, bool moneyBoard) {
    // For the money board "1234567890" becomes "1234". Six characters or fewer leave nothing,
    // which counts as 0.
    if (moneyBoard) formatted = formatted.size() > 6 ? formatted.substr(0, formatted.size() - 6) : "";
    if (formatted.empty()) return 0;
    // Checked before the conversion because from_chars would accept a leading minus and would read
    // "1,250" as 1, stopping at the comma. Here both give 0.
    for (char c : formatted)
        if (c < '0' || c > '9') return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(formatted.data(), formatted.data() + formatted.size(), value);
    if (ec != std::errc() || end != formatted.data() + formatted.size()) return 0;
    return value;
}

void LeaderBoardController::RaiseTotal(std::string_view key, int score) {
    // With 40 saved, a score of 55 is written and 40 or less is not. A score that could not be
    // parsed arrives as 0, so it neither creates a key nor lowers a total.
    if (Prefs::HasKey(key) ? score > Prefs::GetInt(key, 0) : score > 0) Prefs::SetInt(key, score);
}

void LeaderBoardController::ShowTable() {
    // Game time returns to normal speed before either screen opens, even if it was stopped.
    engine::Time::SetTimeScale(1);
    Log::Info("Show leaderboard btn pressed");
    if (Services::Games().IsSignedIn())
        Services::Games().ShowLeaderboards();
    else
        ShowConnectionPopup();
}

void LeaderBoardController::GetScoresForIos(std::string_view Ids) {
    engine::ScoreQuery query;
    query.rowCount = 10;
    query.playerCentered = false;
    // Cuts one pair off the front per turn: "a:X,b:Y" gives "a:X" and leaves "b:Y", and the last
    // pair leaves an empty view, which ends the loop. A pair without a colon is skipped.
    while (!Ids.empty()) {
        const auto comma = Ids.find(',');
        std::string_view pair = Ids.substr(0, comma);
        Ids = comma == std::string_view::npos ? std::string_view() : Ids.substr(comma + 1);
        const auto colon = pair.find(':');
        if (colon == std::string_view::npos) continue;
        // Copied into a string that the callback owns, because the answer may come after the text
        // behind Ids is gone.
        std::string key(pair.substr(colon + 1));
        Services::Games().LoadScores(pair.substr(0, colon), query,
                                     BindTo(this, [key](const engine::ScoreLoadResult& r) {
                                         if (r.scores.empty()) {
                                             Log::Info("No scores loaded");
                                             return;
                                         }
                                         Log::Info("Got " + std::to_string(r.scores.size()) + " scores");
                                         int best = 0;
                                         for (const engine::BoardScore& s : r.scores) {
                                             Log::Info("Score: " + s.formattedValue);
                                             best = std::max(best, ParseScore(s.formattedValue, false));
                                         }
                                         // Replaces whatever the key held, even a higher value,
                                         // unlike RaiseTotal. An empty answer has already returned
                                         // and leaves the key alone.
                                         Prefs::SetInt(key, best);
                                     }));
    }
}

void LeaderBoardController::Register() {
    using engine::Bindings;
    Bindings::Field<&LeaderBoardController::isAuthorized>("isAuthorized");
    Bindings::Field<&LeaderBoardController::leader_bestGrower>("leader_bestGrower");
    Bindings::Field<&LeaderBoardController::leader_weedMarvek>("leader_weedMarvek");
    Bindings::Field<&LeaderBoardController::leader_bestSeller>("leader_bestSeller");
    Bindings::Method<&LeaderBoardController::ConnectToGPS>("ConnectToGPS");
    Bindings::Method<&LeaderBoardController::ShowConnectionPopup>("ShowConnectionPopup");
    Bindings::Method<&LeaderBoardController::Authorize>("Authorize");
    Bindings::Method<&LeaderBoardController::ConnectToGPSbtn>("ConnectToGPSbtn");
    Bindings::Method<&LeaderBoardController::DontConnectToGPSbtn>("DontConnectToGPSbtn");
    Bindings::Method<&LeaderBoardController::GetScoresForAndroid>("GetScoresForAndroid");
    Bindings::Method<&LeaderBoardController::ShowTable>("ShowTable");
    Bindings::Method<&LeaderBoardController::GetScoresForIos>("GetScoresForIos");
}
