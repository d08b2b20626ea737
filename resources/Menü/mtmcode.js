// Tree menu of a Brisora web album. code.html, loaded in the hidden frame "code", sets the MTM*
// settings, builds `menu` from MTMenuItem entries and calls MTMStartMenu() when it has loaded.
// The tree is then shown in the frame named by MTMenuFrame: that frame is sent to code.html
// itself, which draws the tree into its own page. Writing into the other frame is never tried, so
// the menu works alike from a web server and from disk (file://), where browsers keep every file
// in an origin of its own. Without scripts the frame keeps the plain menu "menu.html".
// The tree is drawn with text and styles alone, so it needs none of the menu images (which may
// be missing) and causes no failed requests. Names are set as text only (never parsed as HTML); links lead only to relative addresses and
// to http, https and mailto.

function IconList() {
  this.items = [];
}
IconList.prototype.addIcon = function (icon) {
  this.items.push(icon);
};

// An icon shown before links whose address starts ("pre") or ends ("post") with `match`.
function MTMIcon(image, match, type) {
  this.image = String(image);
  this.match = String(match);
  this.type = String(type);
}

function MTMenu() {
  this.items = [];
}
MTMenu.prototype.MTMAddItem = function (item) {
  this.items.push(item);
  return item;
};

function MTMenuItem(text, url, target) {
  this.text = String(text);
  this.url = String(url || "");
  this.target = String(target || "");
}

function mtmEinstellung(name, vorgabe) {
  return typeof window[name] === "undefined" || window[name] === null ? vorgabe : String(window[name]);
}

// A colour as the settings give it: "#rrggbb" or a colour word; anything else is not used.
function mtmFarbe(wert, vorgabe) {
  return /^(#[0-9a-fA-F]{6}|[a-zA-Z]+)$/.test(wert) ? wert : vorgabe;
}

function mtmErlaubteAdresse(url) {
  var schema = /^([a-zA-Z][a-zA-Z0-9+.-]*):/.exec(url);
  return !schema || /^(https?|mailto)$/i.test(schema[1]);
}

function mtmIconFuer(url) {
  var liste = typeof MTMIconList !== "undefined" && MTMIconList ? MTMIconList.items : [];
  for (var i = 0; i < liste.length; i++) {
    var icon = liste[i];
    var pos = icon.type === "pre" ? 0 : url.length - icon.match.length;
    if (pos >= 0 && url.substr(pos, icon.match.length).toLowerCase() === icon.match.toLowerCase()) return icon.image;
  }
  return "";
}

function mtmZeichne(doc) {
  var body = doc.body;
  while (body.firstChild) body.removeChild(body.firstChild);
  var linkFarbe = mtmFarbe(mtmEinstellung("MTMLinkColor", "yellow"), "yellow");
  var spurFarbe = mtmFarbe(mtmEinstellung("MTMTrackColor", "yellow"), "yellow");
  body.style.margin = "4px";
  body.style.background = mtmFarbe(mtmEinstellung("MTMBGColor", "#0000A0"), "#0000A0");
  body.style.color = mtmFarbe(mtmEinstellung("MTMTextColor", "white"), "white");
  body.style.fontFamily = mtmEinstellung("MTMenuFont", "sans-serif");
  body.style.fontSize = mtmEinstellung("MTMenuCSSize", "84%");

  var stil = doc.createElement("style");
  stil.textContent = "a.mtm{text-decoration:none;color:" + linkFarbe + "}a.mtm:hover{color:" +
    mtmFarbe(mtmEinstellung("MTMAhoverColor", "white"), "white") + "}" +
    "div.mtm{white-space:nowrap;line-height:1.5}";
  doc.head.appendChild(stil);

  var wurzel = doc.createElement("div");
  wurzel.className = "mtm";
  wurzel.id = "mtmWurzel";
  wurzel.style.color = mtmFarbe(mtmEinstellung("MTMRootColor", linkFarbe), linkFarbe);
  wurzel.style.fontFamily = mtmEinstellung("MTMRootFont", "sans-serif");
  wurzel.style.fontSize = mtmEinstellung("MTMRootCSSize", "84%");
  wurzel.style.fontWeight = "bold";
  wurzel.appendChild(doc.createTextNode(mtmEinstellung("MTMenuText", "")));
  body.appendChild(wurzel);

  var eintraege = typeof menu !== "undefined" && menu ? menu.items : [];
  var gewaehlt = null;
  for (var i = 0; i < eintraege.length; i++) {
    var e = eintraege[i];
    var zeile = doc.createElement("div");
    zeile.className = "mtm";
    zeile.appendChild(doc.createTextNode(i === eintraege.length - 1 ? "\u2514\u2500 " : "\u251C\u2500 "));
    var link = doc.createElement("a");
    link.className = "mtm";
    link.textContent = e.text;
    if (e.url && mtmErlaubteAdresse(e.url)) {
      link.href = e.url;
      if (e.target) link.target = e.target;
      link.onclick = function () {
        if (gewaehlt) gewaehlt.style.color = "";
        gewaehlt = this;
        this.style.color = spurFarbe;
      };
    }
    zeile.appendChild(link);
    // Links the icon list marks (addresses outside the album, documents) get a small arrow.
    if (mtmIconFuer(e.url)) zeile.appendChild(doc.createTextNode(" \u2197"));
    body.appendChild(zeile);
  }
}

function MTMStartMenu() {
  var rahmenname = mtmEinstellung("MTMenuFrame", "menu");
  if (window.name === rahmenname || window.parent === window) {
    mtmZeichne(document);
    return;
  }
  var rahmen = null;
  try {
    rahmen = window.parent.frames[rahmenname];
  } catch (e) {
    rahmen = null;
  }
  if (rahmen && rahmen !== window) rahmen.location.replace(window.location.href);
  else mtmZeichne(document);
}
