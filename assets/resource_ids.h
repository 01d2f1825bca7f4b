#pragma once
/* Resource IDs of Setvora.exe: one name per value, prefixed by kind. Read by
   the resource script and by the view. */

#define IDI_SETVORA 1

/* The overview and the eight previews: IDR_PREVIEW_FIRST + N holds pic(N). */
#define IDR_PREVIEW_FIRST 100
#define IDR_PREVIEW_OVERVIEW 100
#define IDR_PREVIEW_APRON 101
#define IDR_PREVIEW_LANDSIDE 102
#define IDR_PREVIEW_AIRLINER 103
#define IDR_PREVIEW_GA 104
#define IDR_PREVIEW_CARS 105
#define IDR_PREVIEW_LAMPS 106
#define IDR_PREVIEW_TERMINAL 107
#define IDR_PREVIEW_LANDCLASS 108

#define IDR_BANNER 120

#define IDR_BUTTON_REGISTER 130
#define IDR_BUTTON_DEREGISTER 131
#define IDR_BUTTON_DEFAULT 132
#define IDR_BUTTON_MANUAL 133
#define IDR_BUTTON_EXIT 134
