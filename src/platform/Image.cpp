#include "platform/Image.h"

#include "platform/GameObject.h"
#include "platform/PictureInfo.h"
#include "platform/Scene.h"

void Image::SetNativeSize() {
    if (picture.empty()) return;
    const std::string path = scene().services().contentDirectory + "/pictures/" + picture;
    if (auto size = SvgNativeSize(path)) gameObject().rect.size = *size;
}
