#pragma once
// The field's state handlers.

// GS_FIELD UpdateField, GS_START_PICTURE_SHOW StartPictureShow and
// GS_PICTURE_SHOW UpdatePictureShow.
void RegisterFieldStateHandlers();
