/*
 * Declares the scene builders, which take and return nothing, and constants for some of the scene
 * names.
 */
#pragma once

namespace game::scenes {

inline constexpr const char* kBoot = "boot";
inline constexpr const char* kMain = "SES3";
inline constexpr const char* kGameSceneLoader = "GameSceneLoader";
inline constexpr const char* kHomeLoader = "HomeLoader";
// Differs from the other registered name, "ses2Backup", only in the case of one letter; both lead
// to BuildSes2.
inline constexpr const char* kSeason2Main = "ses2backup";

void BuildBoot();
void BuildSes3();
void BuildGameSceneLoader();
void BuildHomeLoader();
void BuildGlimboJack();
void BuildGlimboRoulette();
void BuildGlimboWheel();
void BuildGlimboWhack();
void BuildGlimboBoom();
void BuildGlimboKatana();
void BuildVillage();
void BuildFactory();
void BuildStocks();
void BuildCredits();
void BuildSpinWheel();
void BuildSes2();

// Registers every scene of the game under its name.
void RegisterAll();

}  // namespace game::scenes
