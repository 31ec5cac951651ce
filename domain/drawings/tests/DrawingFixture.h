/*
 * Gives each test its own in-memory storage for four drawing classes by installing a proxy list
 * for the whole process. Tests derived from the fixture reach a class's storage through proxy and
 * create objects through make.
 */
#pragma once
// In-memory mappers for the drawing classes, installed for one test.

#include "domain/core/PDInterface.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/Fonts.h"
#include "domain/tests/support/MemoryProxies.h"

#include <gtest/gtest.h>

namespace kv::test {

class DrawingTest : public testing::Test {
protected:
    DrawingTest()
    {
        mappers.AddProxy(TSystemFont::StaticClassInfo(), &TSystemFontList::StaticClassInfo());
        mappers.AddProxy(TRoomText::StaticClassInfo(), &TRoomTextList::StaticClassInfo());
        mappers.AddProxy(TDefaultRoomTexts::StaticClassInfo(), &TDefaultRoomTextsList::StaticClassInfo());
        mappers.AddProxy(TExternalDrawing::StaticClassInfo(), &TExternalDrawingList::StaticClassInfo());
        SetProcessProxyList(&mappers);
    }
    ~DrawingTest() override
    {
        // The process list points at the mappers member, so it is cleared here, before that member
        // is destroyed.
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
    }

    // Works for the classes registered in the constructor only: the lookup result is dereferenced
    // and cast without a check.
    TMemoryProxy &proxy(const TClassInfo &Class) { return static_cast<TMemoryProxy &>(*mappers.GetProxy(&Class)); }
    template <typename T> T *make() { return static_cast<T *>(TBaseObject::CreateInstance(T::StaticClassInfo(), nullptr, 0)); }

    TMemoryProxyList mappers;
};

} // namespace kv::test
