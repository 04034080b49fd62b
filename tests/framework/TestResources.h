#pragma once

// Resources of the framework's tests: two small pages and a caption.
#define IDD_FIRST_PAGE 300
#define IDC_FIRST_LIST 301
#define IDC_FIRST_BUTTON 302
#define IDD_SECOND_PAGE 310
#define IDS_TEST_CAPTION 320
#define IDS_TEST_MESSAGE 321
