#include "designer/stylepagedialog.h"

#include <QVBoxLayout>

namespace vantreldesigner {

// Builds the dialog around the page and connects the page's two signals to the recorder: begin
// takes each selected button's stored set just before an installation, and end turns the changed
// ones into one undo command. Members are set up in declaration order: the previous message sink
// is saved first, then the host, then the recorder that reads the host, then the page.
StylePageDialog::StylePageDialog(QDesignerFormWindowInterface& formWindow,
                                 const SelectionOrder& selection, QWidget* parent,
                                 const shtStylesEnvironment& environment)
    : QDialog(parent)
    , m_previousSink(vantrel::setMessageSink(vantrel::showMessageBox))
    , m_host(selection, this)
    , m_recorder(formWindow, m_host)
    , m_page(new shtStyles(m_host, environment, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    // The dialog takes the page's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_page, &shtStyles::aboutToApplyStyle, this, [this] { m_recorder.begin(); });
    connect(m_page, &shtStyles::styleApplied, this, [this] { m_recorder.end(); });
}

// The page goes first: it may still ask its host while it is taken down.
StylePageDialog::~StylePageDialog()
{
    delete m_page;
    // The sink saved in the constructor is put back only after the page is gone.
    vantrel::setMessageSink(std::move(m_previousSink));
}

} // namespace vantreldesigner
