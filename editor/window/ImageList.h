// An image list: pictures of one size, each with its transparency.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <vector>

namespace veldra {

class TImageList : public QObject {
public:
    TImageList(const QString& name, int width, int height, QObject* owner)
        : QObject(owner), Width(width), Height(height) {
        setObjectName(name);
    }

    const int Width;
    const int Height;
    std::vector<QImage> Images;  // ARGB32; alpha 0 is a masked pixel
};

}  // namespace veldra
