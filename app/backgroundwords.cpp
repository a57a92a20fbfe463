#include "app/backgroundwords.h"

#include "catalogue/catalogue.h"
#include "resources/edition.h"

#include <QCoreApplication>
#include <QPainter>

namespace app {

artwork::BackgroundTexts backgroundTexts()
{
    return {
        //: The title bar of the chat program the window is drawn as; "Vantrel Chat" is
        //: that program's name.
        QCoreApplication::translate("Form1", "Vantrel Chat \u2013 Conversation"),
        //: The line under the title bar; %1 is the version.
        QCoreApplication::translate("Form1",
                                    "Keypad IC Finder %1 \u2022 drawn for handset repair benches")
            .arg(QLatin1String(artwork::kFinderEdition)),
        //: The name of the chat room beside the logo: a workbench where handsets are
        //: repaired.
        QCoreApplication::translate("Form1", "Handset Bench"),
        // The lamp before the status is part of the picture, not of the words.
        QStringLiteral("\u25CF ") +
            //: The chat room's status under its name; %n is the number of handset
            //: models the finder knows.
            QCoreApplication::translate("Form1", "Online \u2013 %n models on file", nullptr,
                                        kModelCount),
        //: Under the status: what the user does with the model box.
        QCoreApplication::translate("Form1", "Type a model number to see its keypad IC"),
        //: The program's title on the pale panel, under "NOKIA".
        QCoreApplication::translate("Form1", "Keypad IC Finder"),
        //: The headline of the forum banner.
        QCoreApplication::translate("Form1", "GSM & CDMA Forum"),
        //: The forum banner's second line: what the forum offers.
        QCoreApplication::translate("Form1", "Repair tips, schematics and help"),
        //: The status bar at the bottom of the window: the program is idle.
        QCoreApplication::translate("Form1", "Ready"),
    };
}

QImage withBackgroundTexts(QImage background)
{
    QPainter painter(&background);
    artwork::drawBackgroundTexts(painter, backgroundTexts());
    return background;
}

} // namespace app
