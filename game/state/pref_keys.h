#pragma once

// Every key the game keeps in the preferences store, in one place, so that
// all screens read and write the same entries. Names are fixed: stored values
// must keep their meaning ("Music" is the sound-effects switch and "Volume"
// the music switch).
namespace game::PrefKeys {

inline constexpr const char* IsFirstTime = "IsFirstTime";         // int, presence tested
inline constexpr const char* Character = "character";             // int, archive slot at start
inline constexpr const char* Music = "Music";                     // int, sound effects 1 on / 0 off
inline constexpr const char* Volume = "Volume";                   // int, music 1 on / 0 off
inline constexpr const char* Vibration = "Vibration";             // int, set once, never read
inline constexpr const char* Coins = "Coins";                     // int, flying-coin display value
inline constexpr const char* CoinCounter = "CoinCounter";         // int, flying-coin display target
inline constexpr const char* CurrentStreak = "currentStreak";     // int 0..6, next streak day
inline constexpr const char* LastClaimTime = "lastClaimTime";     // string, UTC of last claim
inline constexpr const char* IsInfoPanelSet = "IsInfoPanel_Set";  // int, profile completed
inline constexpr const char* Name = "Name";                       // string, player's name
inline constexpr const char* Age = "Age";                         // string, player's age as typed
inline constexpr const char* Flag = "Flag";                       // int, flag index, -1 none
inline constexpr const char* Pic = "Pic";                         // int, picture index, -1 none
inline constexpr const char* ImageName = "ImageName";             // string, last screenshot name
inline constexpr const char* OldPath = "OldPath";                 // string, last gallery picture
inline constexpr const char* RemoveAds = "RemoveAds";             // string, "true" removes adverts
inline constexpr const char* Language = "Language";               // string, chosen language ("es")
inline constexpr const char* Fullscreen = "Fullscreen";           // int, 1: the whole screen
inline constexpr const char* DollMotion = "DollMotion";           // int, 0: the doll stays still
inline constexpr const char* GrownUpCheckShut = "GrownUpCheckShutUntil";  // string, UTC
// string, JSON: the collection book's days claimed and pages celebrated
inline constexpr const char* CollectionBook = "CollectionBook";

}  // namespace game::PrefKeys
