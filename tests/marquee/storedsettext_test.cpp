// Text that holds no stored set, written to a control's StoredSet: both controls refuse it
// with the same documented error number and keep the set they had.
#include "button/ctlbutton.h"
#include "marquee/display.h"
#include "platform/runtimeerror.h"
#include "support/raisederrors.h"

#include <gtest/gtest.h>

namespace {

template <typename Control> class StoredSetText : public ::testing::Test {};

using Controls = ::testing::Types<ctlButton, marquee::Display>;
TYPED_TEST_SUITE(StoredSetText, Controls);

TYPED_TEST(StoredSetText, ThatHoldsNoSetIsRefusedAsAnInvalidPropertyValue)
{
    for (const char* text : {"not a set", "", "{\"Color\": 255}", "[1, 2]"}) {
        SCOPED_TRACE(text);
        TypeParam control;
        const QByteArray before = control.StoredSet();
        const RaisedErrors<TypeParam> raised(control);

        control.setProperty("StoredSet", QByteArray(text));

        EXPECT_EQ(raised.numbers(), std::vector<int>{vantrel::kErrInvalidPropertyValue});
        EXPECT_EQ(control.StoredSet(), before);
    }
    EXPECT_EQ(vantrel::describeError(vantrel::kErrInvalidPropertyValue),
              QStringLiteral("Invalid property value"));
}

} // namespace
