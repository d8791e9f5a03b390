// The view package's menu folders for its components in authoring tools.
#pragma once

namespace ViewManagement {

struct ViewUtilities {
    static constexpr const char* ADD_MENU = "View Management/";
    static constexpr const char* COMPONENTS_SUB_MENU = "View Management/Components/";
};

} // namespace ViewManagement
