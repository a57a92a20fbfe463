// The plugin module in a host of its own, as a tool that lists custom widgets loads it:
// a control made without a parent and deleted leaves nothing behind, and the
// application then ends cleanly. Each test starts and ends its own application, so the
// application's end is part of the test.
#include <QApplication>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <gtest/gtest.h>
#include <memory>

namespace {

QDesignerCustomWidgetInterface* widgetInterface(QPluginLoader& loader, const QString& name)
{
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    if (!collection)
        return nullptr;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets()) {
        if (widget->name() == name)
            return widget;
    }
    return nullptr;
}

std::unique_ptr<QApplication> startApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "designer_pluginhost_tests";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

class PluginHost : public ::testing::TestWithParam<const char*> {};

TEST_P(PluginHost, ControlMadeWithoutParentAndDeletedIsGoneBeforeTheApplicationEnds)
{
    std::unique_ptr<QApplication> application = startApplication();
    QPluginLoader loader(PLUGIN_FILE);
    QDesignerCustomWidgetInterface* widget = widgetInterface(loader, GetParam());
    ASSERT_NE(widget, nullptr) << loader.errorString().toStdString();

    // The plugin interface only declares QWidget. Deleted through that declaration alone,
    // a control is freed without its destructors and stays among the application's
    // widgets; unique_ptr refuses to compile such a delete.
    std::unique_ptr<QWidget> control(widget->createWidget(nullptr));
    control.reset();

    // The application's end destroys the windows it still knows of; a deleted control
    // among them is a use after free there.
    EXPECT_TRUE(QApplication::allWidgets().isEmpty());
    application.reset();
}

INSTANTIATE_TEST_SUITE_P(BothControls, PluginHost,
                         ::testing::Values("ctlButton", "marquee::Display"));

} // namespace
