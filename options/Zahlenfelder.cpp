/*
 * Keeps one table of named number boxes with their bounds and finds a box by its name.
 */
#include "options/Zahlenfelder.h"

#include "album/Optionsgrenzen.h"

namespace options {

const std::array<Zahlenfeld, 15>& Zahlenfelder()
{
    // Built at the first call and kept until the program ends, so references and pointers into it
    // stay valid. The size must equal the number of rows: a missing row would leave a null name
    // for FindeZahlenfeld to compare.
    static const std::array<Zahlenfeld, 15> felder{{
        {"txtBildereinfuegenAbstandX", 0, album::kHoechsteOptionskante},
        {"txtBildereinfuegenAbstandY", 0, album::kHoechsteOptionskante},
        {"txtBildereinfuegenBildBreite", 0, album::kHoechsteOptionskante},
        {"txtBildereinfuegenBildHoehe", 0, album::kHoechsteOptionskante},
        {"txtBildereinfuegenReihen", 0, album::kHoechsteOptionszahl},
        {"txtBildereinfuegenMaxBreite", 0, album::kHoechsteOptionskante},
        {"txtBildindexBreite", 0, album::kHoechsteOptionskante},
        {"txtBildindexHoehe", 0, album::kHoechsteOptionskante},
        {"txtBildIndexSpalten", 0, album::kHoechsteOptionszahl},
        {"txtBildindexJpegQualitaet", 1, album::kHoechsteQualitaet},
        {"txtGridBreite", 0, 1024},
        {"txtGridHoehe", 0, 1024},
        {"txtHTMLjpegQualitaet", 1, album::kHoechsteQualitaet},
        {"txtHTMLmailJpegQualitaet", 1, album::kHoechsteQualitaet},
        {"txtHTMLMailDateiIgnorSize", 0, 10000000},
    }};
    return felder;
}

const Zahlenfeld* FindeZahlenfeld(const std::string& name)
{
    // The comparison is exact, including case: "txtBildIndexSpalten" is found,
    // "txtBildindexSpalten" gives nullptr.
    for (const Zahlenfeld& f : Zahlenfelder())
        if (name == f.name)
            return &f;
    return nullptr;
}

}  // namespace options
