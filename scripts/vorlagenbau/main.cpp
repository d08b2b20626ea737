// Writes the shipped album designs into a program folder: run as scripts/vorlagen.sh does, with
// the source tree's resources folder, whose contents every user's program folder gets. With
// "--knoepfe" it writes the English stock navigation buttons from the German ones instead.

#include <iostream>
#include <string_view>

#include <QGuiApplication>

#include "platform/Pfade.h"
#include "scripts/vorlagenbau/Designs.h"

int main(int argc, char** argv)
{
    QGuiApplication anwendung(argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--knoepfe")
        return designs::SchreibeEnglischeKnoepfe(platform::MitTrenner(argv[2])) ? 0 : 1;
    if (argc != 2) {
        std::cerr << "Aufruf: vorlagenbau PROGRAMMORDNER | vorlagenbau --knoepfe PROGRAMMORDNER\n";
        return 2;
    }
    return designs::SchreibeDesigns(platform::MitTrenner(argv[1])) ? 0 : 1;
}
