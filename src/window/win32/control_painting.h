#pragma once
// How a picture button looks: its back colour, its picture centred (its
// transparent pixels show the back colour), shifted by a pixel while pressed,
// and a focus rectangle while it has the keyboard focus.

#include <windows.h>

#include "window/layout.h"
#include "window/win32/pictures.h"

namespace setvora {

void PaintPictureButton(HDC dc, const RECT& rect, const Picture* picture, Colour back, bool pressed, bool focused);

}  // namespace setvora
