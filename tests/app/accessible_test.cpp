/*
 * Tests what assistive technology finds on the main window: the link areas, the shown IC picture,
 * the buttons and the marquee. The fixture turns accessibility on and replaces the desktop URL
 * opener with one that records each URL. That way a press on a link can be checked without leaving
 * the test, and TearDown restores the previous opener.
 */
#include "catalogue/catalogue.h"
#include "finderwindow.h"
#include "desktop/urlopener.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <vector>

namespace {

// The view need not end in a null byte, so its size is passed explicitly.
QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The main window as assistive technology finds it, with the desktop's opener replaced.
class AccessibleFinder : public FinderWindow {
protected:
    void SetUp() override
    {
        FinderWindow::SetUp();
        QAccessible::setActive(true);
        // The previous opener is kept so that TearDown can put it back for later tests.
        previousOpener = desktop::setUrlOpener([this](const QUrl& url) { opened.push_back(url); });
    }
    void TearDown() override { desktop::setUrlOpener(previousOpener); }

    QAccessibleInterface* accessible(const char* name) const
    {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(control(name));
        // The control's name goes into the failure message, so it shows which control has no
        // interface.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    std::vector<QUrl> opened;
    desktop::UrlOpener previousOpener;
};

TEST_F(AccessibleFinder, LinkAreasAreLinksNamedForTheirPageThatPressOpens)
{
    struct Link {
        const char* area;
        const char* name;
        const char* path;
    };
    const Link links[] = {{"Label1", "GSM and CDMA forum", "/vb/index.php"},
                          {"Label2", "Web site home page", "/"}};
    for (const Link& link : links) {
        SCOPED_TRACE(link.area);
        QAccessibleInterface* area = accessible(link.area);
        EXPECT_EQ(area->role(), QAccessible::Link);
        EXPECT_EQ(area->text(QAccessible::Name), QString::fromLatin1(link.name));
        // Cleared on each pass, so the size check counts only the URLs this link's press opened.
        opened.clear();
        area->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Stops the test before opened[0] is read if the press opened nothing or more than one
        // URL.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].path(), QString::fromLatin1(link.path));
        // The link's description must be the full URL that the press opened, not only its path.
        EXPECT_EQ(area->text(QAccessible::Description), opened[0].toString());
    }
}

// The answer is text too: the shown picture is named by its IC marking and describes
// the models that share the IC.
TEST_F(AccessibleFinder, AShownIcPictureIsNamedByItsMarkingAndListsItsMembers)
{
    for (const char* model : {"6220c", "6220", "6230"}) {
        SCOPED_TRACE(model);
        typeIntoModelBox(QString::fromLatin1(model));
        const app::IcGroup* group = nullptr;
        // The group is found by an exact match of the typed model against each group's members; if
        // several groups listed the model, the last one would win.
        for (const app::IcGroup& candidate : app::icGroups())
            for (const std::string_view member : candidate.members)
                if (member == model)
                    group = &candidate;
        ASSERT_NE(group, nullptr);
        // The picture control is looked up by the object name the group stores in its picture
        // field.
        QAccessibleInterface* picture = accessible(group->picture.data());
        EXPECT_FALSE(picture->state().invisible);
        EXPECT_EQ(picture->text(QAccessible::Name), latin1(group->marking));
        const QStringList described =
            picture->text(QAccessible::Description).split(QStringLiteral(", "));
        // The description is split on ", ", and its item count and then each item's order must
        // match the group's member list.
        ASSERT_EQ(described.size(), static_cast<qsizetype>(group->members.size()));
        for (std::size_t i = 0; i < group->members.size(); ++i)
            EXPECT_EQ(described[static_cast<qsizetype>(i)], latin1(group->members[i]));
    }
}

TEST_F(AccessibleFinder, ButtonsAndMarqueeAreNamedByTheirCaptions)
{
    const std::pair<const char*, const char*> buttons[] = {{"ctlButton1", "Exit"},
                                                           {"ctlButton2", "About"},
                                                           {"ctlButton3", "Select Brand"},
                                                           {"ctlButton4", "Select Model"},
                                                           {"ctlButton5", "X"}};
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(accessible(name)->role(), QAccessible::Button) << name;
        EXPECT_EQ(accessible(name)->text(QAccessible::Name), QString::fromLatin1(caption));
        // Only ctlButton3, Select Brand, is expected to be disabled; every other button must be
        // enabled.
        EXPECT_EQ(accessible(name)->state().disabled, std::string_view(name) == "ctlButton3");
    }
    // The marquee's name is checked only by its length, 180 characters.
    EXPECT_EQ(accessible("Display1")->text(QAccessible::Name).size(), 180);
}

} // namespace
