/*
 * Names the profile's section and the keys in it once, so that code reading a setting and code
 * writing it can share the same text. Changing a text here leaves values stored under the old one
 * unread.
 */
#pragma once

// Every setting lives in this one section of the profile.
inline constexpr char kConfigSection[] = "CalendarConfiguration";

inline constexpr char kKeyFontName[] = "Font Name";
inline constexpr char kKeyTextSize[] = "Text Size";
inline constexpr char kKeyTextColor[] = "Text Color";
inline constexpr char kKeyTodayColor[] = "Today Color";
inline constexpr char kKeyOnTop[] = "On Top";
inline constexpr char kKeyOffTime[] = "Off Time";
inline constexpr char kKeyIsForceOff[] = "Is ForceOff";
inline constexpr char kKeyFirstUse[] = "First Use";
inline constexpr char kKeyUseNotifications[] = "Use Notifications";
