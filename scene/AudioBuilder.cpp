/*
 * Assembles the sound side of the scene in two steps: first the mixer groups, then an AudioManager
 * whose sources feed into those groups. Sources with one fixed sound get their clip at once; the
 * others start without one, and the remaining clips go into the manager's fields and lists. Single
 * clips are handed over by address from the provider, so they must stay in place for as long as
 * the manager uses them.
 */
#include "scene/AudioBuilder.h"

#include <string>

namespace Varnholt {

AudioGroups BuildMixerGroups(Engine::AudioMixer& mixer) {
    AudioGroups g;
    g.music = &mixer.AddGroup("Music", mixer.Master(), "musicVol");
    g.sfx = &mixer.AddGroup("SFX", mixer.Master(), "sfxVol");
    // The parent is SFX and not the master, so the volume of SFX also scales these sounds, while
    // sfxInGameVol changes them alone. SFX must therefore be added first.
    g.sfxInGame = &mixer.AddGroup("SFXInGame", *g.sfx, "sfxInGameVol");
    return g;
}

namespace {
// Puts each source on a child node of its own, so that sources can play side by side, each with
// its own clip and group. Without a clip argument the source starts empty.
Engine::AudioSource* Source(Engine::Node& owner, const char* name, Engine::AudioMixerGroup* group,
                            const Engine::AudioClip* clip = nullptr) {
    auto& src = owner.AddChild(name).AddComponent<Engine::AudioSource>();
    src.outputAudioMixerGroup = group;
    src.clip = clip;
    return &src;
}
}  // namespace

// Creates the manager on a new child of parent and returns it with its sources and clips filled
// in. The group pointers are passed on as they are, so BuildMixerGroups has to run first.
AudioManager& BuildAudioManager(Engine::Node& parent, Engine::AudioMixer& mixer, const AudioGroups& groups,
                                SoundProvider& s) {
    using C = AudioClipCounts;
    Engine::Node& node = parent.AddChild("AudioManager");
    AudioManager& am = node.AddComponent<AudioManager>();
    am.audioMixer = &mixer;

    // Menu sounds stay at full level behind menus; the match's own sounds go through the
    // in-game group, which the menus and the attract mode lower.
    am.UIClickASource = Source(node, "UIClick", groups.sfx, &s.Clip("ui.click"));
    am.UIErrorASource = Source(node, "UIError", groups.sfx, &s.Clip("ui.error"));
    am.UISliderClickASource = Source(node, "UISliderClick", groups.sfx, &s.Clip("ui.slider"));
    am.UISliderClickBigASource = Source(node, "UISliderClickBig", groups.sfx, &s.Clip("ui.sliderBig"));
    am.UIWheelClickASource = Source(node, "UIWheelClick", groups.sfx, &s.Clip("ui.wheel"));
    // Belongs to the in-game group, unlike the UI sources above, so it is lowered together with
    // the match. It starts without a clip; the slide sound is stored separately in
    // UITopMenuSlideInAClip.
    am.UITopMenuSlideASource = Source(node, "UITopMenuSlide", groups.sfxInGame);
    // Stays out of the in-game group, so the chants keep their level while that group is lowered.
    am.UIFinishChantsASource = Source(node, "UIFinishChants", groups.sfx);
    am.playFieldSlideASource = Source(node, "PlayFieldSlide", groups.sfxInGame);
    am.cardTurnASource = Source(node, "CardTurn", groups.sfxInGame);
    am.cardMissedMatchedASource = Source(node, "CardMissedMatched", groups.sfxInGame);
    am.playerSoundsASource = Source(node, "PlayerSounds", groups.sfxInGame);
    am.UICursorSoundsASource = Source(node, "UICursorSounds", groups.sfx);
    // Feeds the music group, which sits beside SFX under the master, so changes to the effect
    // volumes do not touch it.
    am.musicASource = Source(node, "Music", groups.music);

    am.cardTurnInAClips = s.Clips("card.turnIn", C::cardTurn);
    am.cardTurnBackAClips = s.Clips("card.turnBack", C::cardTurn);
    am.cardTurnInAllAClip = &s.Clip("card.turnInAll");
    am.cardTurnBackAllAClip = &s.Clip("card.turnBackAll");
    // Six matched clips face seven missed ones: streak lengths 0 to 6 make seven cases, so the
    // miss list needs the extra clip.
    am.UIPlayerMatchedPickAClips = s.Clips("card.matched", C::matchedLadder);
    am.UIPlayerMissedPickAClips = s.Clips("card.missed", C::missLadder);
    am.UIStartGameCountdownAClip = &s.Clip("ui.countdown");
    am.UIStartGameCountdownFinishedAClip = &s.Clip("ui.countdownEnd");
    am.UITopMenuSlideInAClip = &s.Clip("ui.topMenuSlideIn");
    am.playFieldSlideInAClip = &s.Clip("field.slideIn");
    am.playFieldSlideInBattleAClip = &s.Clip("field.slideInBattle");
    am.playFieldSlideInFinishedAClip = &s.Clip("field.slideInFinished");
    am.playFieldSlideInBattleFinishedAClip = &s.Clip("field.slideInBattleFinished");
    am.playFieldSlideOutAClip = &s.Clip("field.slideOut");
    am.UIGameKnightSelectedAClip = &s.Clip("ui.chantKnightSelected");
    am.UIGameSkeletonSelectedAClip = &s.Clip("ui.chantSkeletonSelected");
    am.UIGameWinnerKnightAClip = &s.Clip("ui.chantWinnerKnight");
    am.UIGameWinnerSkeletonAClip = &s.Clip("ui.chantWinnerSkeleton");
    am.UIGameLoserKnightAClip = &s.Clip("ui.chantLoserKnight");
    am.UIGameLoserSkeletonAClip = &s.Clip("ui.chantLoserSkeleton");
    am.UIGameLoserAClip = &s.Clip("ui.chantLoser");
    am.UIGameLosersAClip = &s.Clip("ui.chantLosers");

    // Each fighter list below except the footsteps takes three clips; a sound held in a
    // single-clip field has no variants.
    const int v = C::fighterVariants;
    am.PlayerAttackWhooshAClips = s.Clips("fighter.whoosh", v);
    am.PlayerKnightTakeDamageAClips = s.Clips("fighter.damageKnight", v);
    am.PlayerSkeletonTakeDamageAClips = s.Clips("fighter.damageSkeleton", v);
    am.PlayerKnightWinsAClip = &s.Clip("fighter.winsKnight");
    am.PlayerSkeletonWinsAClip = &s.Clip("fighter.winsSkeleton");
    am.PlayerKnightDefeatedAClip = &s.Clip("fighter.defeatedKnight");
    am.PlayerSkeletonDefeatedAClip = &s.Clip("fighter.defeatedSkeleton");
    am.PlayerKnightShieldedAttackAClips = s.Clips("fighter.shieldedKnight", v);
    am.PlayerSkeletonShieldedAttackAClips = s.Clips("fighter.shieldedSkeleton", v);
    am.PlayerKnightTakeDamageArmorAClips = s.Clips("fighter.armorKnight", v);
    am.PlayerSkeletonTakeDamageArmorAClips = s.Clips("fighter.armorSkeleton", v);
    am.PlayerKnightDefendReadyAClip = &s.Clip("fighter.readyDefendKnight");
    am.PlayerSkeletonDefendReadyAClip = &s.Clip("fighter.readyDefendSkeleton");
    am.PlayerKnightAttackReadyAClips = s.Clips("fighter.readyAttackKnight", v);
    am.PlayerSkeletonAttackReadyAClips = s.Clips("fighter.readyAttackSkeleton", v);
    am.PlayerKnightDefendFinishAClips = s.Clips("fighter.defendFinishKnight", v);
    am.PlayerSkeletonDefendFinishAClips = s.Clips("fighter.defendFinishSkeleton", v);
    am.PlayerKnightStandUpAClip = &s.Clip("fighter.standUpKnight");
    am.PlayerSkeletonStandUpAClip = &s.Clip("fighter.standUpSkeleton");
    // Sorted by ground and not by fighter, so knight and skeleton share them, with four clips for
    // each ground.
    am.PlayerFootstepsSnowAClips = s.Clips("fighter.footstepSnow", C::footsteps);
    am.PlayerFootstepsGravelAClips = s.Clips("fighter.footstepGravel", C::footsteps);

    // Pairs a member pointer with a name, so that one loop can fill fields that share no array. A
    // new track needs a row in the table as well as its field.
    struct MusicField {
        ClipRef AudioManager::*field;
        const char* name;
    };
    // Member pointers name a field of the class, not of one particular manager, so the table can
    // be static and serve repeated calls.
    static const MusicField music[] = {
        {&AudioManager::barrenAmbienceMusicClip, "barrenAmbience"},
        {&AudioManager::barrenBossMusicClip, "barrenBoss"},
        {&AudioManager::barrenSettlementMusicClip, "barrenSettlement"},
        {&AudioManager::bigPercussionMusicClip, "bigPercussion"},
        {&AudioManager::bossLoopMusicClip, "bossLoop"},
        {&AudioManager::dangerMusicClip, "danger"},
        {&AudioManager::darkDungeonAmbientLoopMusicClip, "darkDungeonAmbientLoop"},
        {&AudioManager::desertAmbienceMusicClip, "desertAmbience"},
        {&AudioManager::desperateBattleMusicClip, "desperateBattle"},
        {&AudioManager::drumBattleMusicClip, "drumBattle"},
        {&AudioManager::enemyTerritoryLoopMusicClip, "enemyTerritoryLoop"},
        {&AudioManager::ethnicTexturesMusicClip, "ethnicTextures"},
        {&AudioManager::franticBattleMusicClip, "franticBattle"},
        {&AudioManager::frozenLandscapeMusicClip, "frozenLandscape"},
        {&AudioManager::meadowMusicClip, "meadow"},
        {&AudioManager::melancholyAmbienceMusicClip, "melancholyAmbience"},
        {&AudioManager::murkyDungeonLoopMusicClip, "murkyDungeonLoop"},
        {&AudioManager::nordicLandscapeMusicClip, "nordicLandscape"},
        {&AudioManager::nordicTitleMusicClip, "nordicTitle"},
        {&AudioManager::outlawBattleMusicClip, "outlawBattle"},
        {&AudioManager::revolutionMusicClip, "revolution"},
        {&AudioManager::seaBattleMusicClip, "seaBattle"},
        {&AudioManager::theBazaarLoopMusicClip, "theBazaarLoop"},
        {&AudioManager::theCombatCollectionMusicClip, "theCombatCollection"},
        {&AudioManager::verySparsePianoMusicClip, "verySparsePiano"},
        {&AudioManager::fantasyTitleMusicClip, "fantasyTitle"},
        {&AudioManager::musicBoxMusicClip, "musicBox"},
    };
    // The row meadow asks the provider for music.meadow and stores it in am.meadowMusicClip.
    // m.field is read first, then the member pointer is applied to am.
    for (const auto& m : music) am.*m.field = &s.Clip(std::string("music.") + m.name);
    return am;
}

}  // namespace Varnholt
