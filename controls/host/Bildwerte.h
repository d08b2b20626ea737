#pragma once
// Picture objects as values of late binding (`platform::PicturePtr` is a Qt metatype) and their
// conversions to and from `QImage`, which the controls draw with and which property bags store
// as PNG bytes.

#include <QByteArray>
#include <QImage>
#include <QMetaType>

#include "platform/Picture.h"

Q_DECLARE_METATYPE(platform::PicturePtr)

namespace steuerung {

// The picture's pixels as ARGB32: a bitmap of any depth is opaque; an icon is transparent where
// its mask is set. A null image for no picture or one without pixels.
[[nodiscard]] QImage AlsQImage(const platform::PicturePtr& picture);

// The picture as a box keeps one without transparency: every pixel opaque (a masked one black),
// in the premultiplied form the box draws with (for opaque pixels the same bytes), in memory made
// for keeping: the pixels of `platform::DeckendesBild`, which the image holds with the picture, so
// a picture in that form already is taken without a copy. Read-only to the image: a change to its
// pixels copies them first. A null image as `AlsQImage` gives one.
[[nodiscard]] QImage AlsDeckendesQImage(const platform::PicturePtr& picture);

// A new bitmap picture that owns a 24-bit copy of the image's colour channels (alpha dropped,
// channels taken as stored); nullptr for a null image or one too large for a bitmap.
[[nodiscard]] platform::PicturePtr AlsPicture(const QImage& bild);

// PNG bytes of the picture (empty for none) and back (nullptr for bytes that are no PNG).
[[nodiscard]] QByteArray AlsPng(const platform::PicturePtr& picture);
[[nodiscard]] platform::PicturePtr AusPng(const QByteArray& png);

}  // namespace steuerung
