// The view package's menu folders for its components in authoring tools.
#pragma once

namespace ViewManagement {

namespace ViewUtilities {

inline constexpr const char* ADD_MENU = "View Management/";
inline constexpr const char* COMPONENTS_SUB_MENU = "View Management/Components/";

} // namespace ViewUtilities

} // namespace ViewManagement
