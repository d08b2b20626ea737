// Writes the shipped album designs into a program folder: run as scripts/vorlagen.sh does, with
// the source tree's resources folder, whose contents every user's program folder gets.

#include <iostream>

#include <QGuiApplication>

#include "platform/Pfade.h"
#include "scripts/vorlagenbau/Designs.h"

int main(int argc, char** argv)
{
    QGuiApplication anwendung(argc, argv);
    if (argc != 2) {
        std::cerr << "Aufruf: vorlagenbau PROGRAMMORDNER\n";
        return 2;
    }
    return designs::SchreibeDesigns(platform::MitTrenner(argv[1])) ? 0 : 1;
}
