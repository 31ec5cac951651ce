// A library that makes one class by its name while it is loaded (as the mapper library does with
// the classes of stored streams), loaded and unloaded by the class-registry test.

#include "platform/typinfo/ClassRegistrations.h"

namespace kv::typinfo_test {

class TLibraryShape : public TObject {
public:
    static const TClassInfo &StaticClassInfo();
    const TClassInfo *ClassType() const override { return &StaticClassInfo(); }
    int Corners() const { return m_corners; }
    void SetCorners(int v) { m_corners = v; }

private:
    int m_corners = 4;
};

// Out of line: a static of an inline function would keep the library from being unloaded.
const TClassInfo &TLibraryShape::StaticClassInfo()
{
    static const TClassInfo info(QStringLiteral("TLibraryShape"), &TObject::StaticClassInfo(),
                                 [] { return static_cast<TObject *>(new TLibraryShape()); },
                                 {Published("Corners", &TLibraryShape::Corners, &TLibraryShape::SetCorners)});
    return info;
}

namespace {
const TScopedClassRegistration registration(&TLibraryShape::StaticClassInfo());
} // namespace

} // namespace kv::typinfo_test
