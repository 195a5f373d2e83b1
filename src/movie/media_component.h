#pragma once
// The movie player is a small pull-model media framework: seven kinds of
// component chained input -> demuxer -> decoders -> video buffer and renderers.
// Every component answers the six shared operations below first; the seven
// interfaces (media_interfaces.h) add their own after them.
//
// Destructors are not virtual: every owner deletes its components by their
// concrete type, which is why the base destructors are protected and every
// concrete component is final.
#include <cstdint>

enum MediaComponentType : int {
  COMPONENT_INPUT = 0,
  COMPONENT_DEMUXER = 1,
  COMPONENT_VIDEO_DECODER = 2,
  COMPONENT_AUDIO_DECODER = 3,
  COMPONENT_VIDEO_BUFFER = 4,
  COMPONENT_VIDEO_RENDERER = 5,
  COMPONENT_AUDIO_RENDERER = 6,
  // Accepted by the RGB renderer's Attach; no component of this kind exists.
  COMPONENT_CAPTION_SOURCE = 7,
};

// GetFlags bit of an input whose file is still arriving.
inline constexpr std::uint32_t MEDIA_INPUT_GROWING = 0x2;

// Results of the operations that act.
inline constexpr int MEDIA_OK = 0;
inline constexpr int MEDIA_FAILED = 1;

class MediaComponent {
 public:
  virtual MediaComponentType GetType() = 0;
  // A wrapper answers its selected component's name, or its own without one.
  virtual const char* GetName() = 0;
  // Takes the upstream component after checking its type: MEDIA_OK or MEDIA_FAILED.
  virtual int Attach(MediaComponent* upstream) = 0;
  // Lets go of the upstream component and what was built for it.
  virtual int Detach() = 0;
  virtual std::uint32_t GetFlags() = 0;
  // Reserved: components answer MEDIA_FAILED (not supported), the video decoders MEDIA_OK.
  virtual int Control(int what, int value) = 0;

 protected:
  MediaComponent() = default;
  ~MediaComponent() = default;
  MediaComponent(const MediaComponent&) = delete;
  MediaComponent& operator=(const MediaComponent&) = delete;
};
