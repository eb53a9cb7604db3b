#pragma once

// Command numbers of the calendar window's menu and accelerators.
enum Command : int {
    ID_EXIT = 1000,
    ID_ADD_NEW_ITEMS = 32773,
    ID_CHECK_ITEMS = 32775,
    ID_SETTING = 32771,
    ID_HELP = 57670,
    ID_ABOUT = 32777,
    ID_APP_EXIT = 32772,
};
