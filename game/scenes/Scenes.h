#pragma once

namespace game::scenes {

inline constexpr const char* kBoot = "boot";
inline constexpr const char* kMain = "SES3";

void BuildBoot();
void BuildSes3();

// Registers every scene of the game under its name.
void RegisterAll();

}  // namespace game::scenes
