#pragma once
// Books a finished single-player match into the saved result counters and advances the
// quests. Reads the mode, grid, battleground and winner of GameState, the lives of
// MatchScore and the single-player rules as saved in SaveMan; writes only SaveMan's
// counters in memory (storage is written when the player leaves). The façade runs one of
// the two when the finish screen is prepared.
namespace Varnholt {

class IAchievementsManager;

struct ResultsBooking {
    ResultsBooking() = delete;

    static void BookWin(IAchievementsManager& quests, int matchSeconds);
    static void BookDefeat(IAchievementsManager& quests);

    // Counter positions of every result array.
    static constexpr int classicWins = 0;
    static constexpr int classicDefeats = 1;
    static constexpr int battleWins = 2;
    static constexpr int battleDefeats = 3;
};

}  // namespace Varnholt
