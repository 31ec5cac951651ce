// A library that makes two classes by their names while it is loaded (as the mapper library does with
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

// Declared the usual way: registered at load by KV_IMPLEMENT_CLASS.
class TLibraryBadge : public TObject {
    KV_CLASS(TLibraryBadge)
public:
    QString Label() const { return m_label; }
    void SetLabel(const QString &v) { m_label = v; }

private:
    QString m_label = QStringLiteral("badge");
};

KV_IMPLEMENT_CLASS(TLibraryBadge, TObject, KV_FACTORY(TLibraryBadge),
                   Published("Label", &TLibraryBadge::Label, &TLibraryBadge::SetLabel))

namespace {
const TScopedClassRegistration registration(&TLibraryShape::StaticClassInfo());
} // namespace

} // namespace kv::typinfo_test
