/*
 * Sizes the object from its SVG file; with no picture or no size found, rect.size stays unchanged.
 */
#include "platform/Image.h"

#include "platform/GameObject.h"
#include "platform/PictureInfo.h"
#include "platform/Scene.h"

void Image::SetNativeSize() {
    if (picture.empty()) return;
    const std::string path = PicturePath(scene().services().contentDirectory, picture);
    if (auto size = SvgNativeSize(path)) gameObject().rect.size = *size;
}
