#pragma once
// A scroll bar: a track, two arrow buttons that step the position by one and
// a thumb that can be dragged along its travel. The position runs 0..range;
// the thumb's place follows from it through a single-precision ratio of
// travel to range, and back when it is dragged.
#include <cstdint>

#include "engine/surface.h"

struct Button;
struct Sprite;

struct ScrollBar {
  Sprite* thumb = nullptr;      // owned
  Sprite* track = nullptr;      // owned; null for a bar without track
  Button* decButton = nullptr;  // owned
  Button* incButton = nullptr;  // owned
  std::int32_t range = 0;       // at least 0
  std::int32_t position = 0;    // 0..range
  std::int32_t thumbFrame = 0;
  std::int32_t trackFrame = 0;
  // The thumb's travel.
  std::int32_t minX = 0;
  std::int32_t minY = 0;
  std::int32_t maxX = 0;
  std::int32_t maxY = 0;
  // The pointer at the last drag step.
  std::int32_t anchorX = 0;
  std::int32_t anchorY = 0;
  std::uint8_t dragging = 0;
  std::uint8_t decHeld = 0;
  std::uint8_t incHeld = 0;
};

// Shown in every frame of a drag along a bar without travel.
inline constexpr const char* kScrollBarNoTravelText =
    "\xBD\xD0\xB3\x5D\xA9\x77\xB1\xB2\xB6\x62\xBD\x64\xB3\xF2"; /* 請設定捲軸範圍 */
inline constexpr const char* kScrollBarNoTravelCaption = "\xBF\xF9\xBB\x7E"; /* 錯誤 */

// Makes the thumb, the track and the two arrows.
void ScrollBar_Construct(ScrollBar& bar);
// Deletes all four.
void ScrollBar_Destruct(ScrollBar& bar);
void ScrollBar_Delete(ScrollBar* bar);

// The thumb goes to (minX, minY); a track picture of -1 deletes the track;
// the arrows get no caption and the given click sound.
bool ScrollBar_Setup(ScrollBar& bar, std::int32_t trackPicture, std::int32_t trackX,
                     std::int32_t trackY, std::int32_t trackFrame, std::int32_t decPicture,
                     std::int32_t decX, std::int32_t decY, std::int32_t decNormal,
                     std::int32_t decPressed, std::int32_t incPicture, std::int32_t incX,
                     std::int32_t incY, std::int32_t incNormal, std::int32_t incPressed,
                     std::int32_t thumbPicture, std::int32_t minX, std::int32_t minY,
                     std::int32_t maxX, std::int32_t maxY, std::int32_t thumbFrame,
                     std::int32_t clickSound);
// A negative range counts as 0; the position is held inside the new range.
void ScrollBar_SetRange(ScrollBar& bar, std::int32_t range);
// Holds the position inside 0..range and places the thumb: at the start of
// its travel for range 0, at the end for position == range, else at
// start + truncate(position x ratio), ratio = travel / range rounded to float.
void ScrollBar_SetPosV(ScrollBar& bar, std::int32_t position);
void ScrollBar_SetPosH(ScrollBar& bar, std::int32_t position);

// One frame in screen coordinates: the track, the arrows (stepping while
// clicked), the drag of the thumb, the thumb. A dragged vertical thumb at the
// end of its travel gives the whole range; a horizontal one only what the
// float ratio gives (possibly range - 1). Dragging a bar without travel shows
// the "set the range" box each frame and gives position 0.
void ScrollBar_UpdateV(ScrollBar& bar, Surface& surface, std::int32_t mouseX, std::int32_t mouseY,
                       std::int32_t inputBits);
void ScrollBar_UpdateH(ScrollBar& bar, Surface& surface, std::int32_t mouseX, std::int32_t mouseY,
                       std::int32_t inputBits);
