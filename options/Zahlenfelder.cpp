#include "options/Zahlenfelder.h"

namespace options {

const std::array<Zahlenfeld, 15>& Zahlenfelder()
{
    static const std::array<Zahlenfeld, 15> felder{{
        {"txtBildereinfuegenAbstandX", 0, 4096},
        {"txtBildereinfuegenAbstandY", 0, 4096},
        {"txtBildereinfuegenBildBreite", 0, 4096},
        {"txtBildereinfuegenBildHoehe", 0, 4096},
        {"txtBildereinfuegenReihen", 0, 100},
        {"txtBildereinfuegenMaxBreite", 0, 4096},
        {"txtBildindexBreite", 0, 4096},
        {"txtBildindexHoehe", 0, 4096},
        {"txtBildIndexSpalten", 0, 100},
        {"txtBildindexJpegQualitaet", 1, 100},
        {"txtGridBreite", 0, 1024},
        {"txtGridHoehe", 0, 1024},
        {"txtHTMLjpegQualitaet", 1, 100},
        {"txtHTMLmailJpegQualitaet", 1, 100},
        {"txtHTMLMailDateiIgnorSize", 0, 10000000},
    }};
    return felder;
}

const Zahlenfeld* FindeZahlenfeld(const std::string& name)
{
    for (const Zahlenfeld& f : Zahlenfelder())
        if (name == f.name)
            return &f;
    return nullptr;
}

}  // namespace options
