// The small enums of the view package: how a view draws relative to the one below it, where it
// is in its show/hide cycle, and when a view manager initialises.
#pragma once

namespace ViewManagement {

enum class ViewMode { Swap = 0, Overlay = 1 };
enum class ViewState { None = 0, IsShowing = 1, IsHiding = 2, IsShown = 3, IsHidden = 4 };
enum class InitializationMode { Awake = 0, Start = 1, Manual = 2 };

} // namespace ViewManagement
