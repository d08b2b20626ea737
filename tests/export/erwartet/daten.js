var p = new Array(); // Sammlung aller Seiten

p[p.length]          = new Eintrag();
p[p.length-1].kw     = 'Brisora,';
p[p.length-1].url    = 'Start.htm';
p[p.length-1].Bilder = ''

p[p.length]          = new Eintrag();
p[p.length-1].kw     = 'Brisora,Weiter zu den Bergen  zweite Zeile Mehr im Netz ';
p[p.length-1].url    = 'See.htm';
p[p.length-1].Bilder = 'foto \x26 \x27see\x27.bmp breit.bmp foto \x26 \x27see\x27.bmp '
p[p.length-1].title  = 'Am \x22See\x22';
p[p.length-1].desc = 'Ein Tag \x3Cam\x3E See'

p[p.length]          = new Eintrag();
p[p.length-1].kw     = 'Brisora,';
p[p.length-1].url    = 'Berge.htm';
p[p.length-1].Bilder = ''

p[p.length]          = new Eintrag();
p[p.length-1].kw     = 'Brisora,';
p[p.length-1].url    = 'Inhalt.htm';
p[p.length-1].Bilder = ''

for (var i=0; i < p.length; i++)
  p[i].kw = splitter(p[i].kw);
function Eintrag(kw, url, title, Bilder, desc)
{
  this.kw     = kw;
  this.url    = url;
  this.title  = title;
  this.Bilder  = Bilder;
  this.desc   = desc;
}


