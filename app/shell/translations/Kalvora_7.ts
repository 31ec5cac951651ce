<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Geschätzte Zeit: %2    Verbleibende Zeit: %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 Freitextteil(e) wurde(n) gefunden und gelöscht.</translation>
    </message>
    <message>
        <source>%1 Note part(s) were found and deleted.</source>
        <translation>%1 Notizteil(e) wurde(n) gefunden und gelöscht.</translation>
    </message>
    <message>
        <source>%1 [Inactive]</source>
        <translation>%1 [Inaktiv]</translation>
    </message>
    <message>
        <source>%1 [Locked]</source>
        <translation>%1 [Gesperrt]</translation>
    </message>
    <message>
        <source>%1 [New]</source>
        <translation>%1 [Neu]</translation>
    </message>
    <message>
        <source>%1 bytes received out of %2</source>
        <translation>%1 Bytes von %2 empfangen</translation>
    </message>
    <message>
        <source>%1 hours per week&#13;
(System Options)</source>
        <translation>%1 Stunden pro Woche&#13;
(Systemoptionen)</translation>
    </message>
    <message>
        <source>%1 level(s) kept their index: it is used in their list already.</source>
        <translation>%1 Ebene(n) behielten ihren Index: Er wird in ihrer Liste bereits verwendet.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Date&#13;
%2: Time&#13;
%3: Name</source>
        <translation>%1: Datum&#13;
%2: Zeit&#13;
%3: Name</translation>
    </message>
    <message>
        <source>&amp;%1: Plantype %1</source>
        <translation>&amp;%1: Plantyp %1</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>&amp;Access Levels...</source>
        <translation>Zu&amp;griffsebenen...</translation>
    </message>
    <message>
        <source>&amp;Active Plantype</source>
        <translation>&amp;Aktiver Plantyp</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;All Rounds</source>
        <translation>&amp;Alle Runden</translation>
    </message>
    <message>
        <source>&amp;Allow Level Changes</source>
        <translation>Ebenenänderungen &amp;zulassen</translation>
    </message>
    <message>
        <source>&amp;Assignment ...</source>
        <translation>&amp;Zuordnung ...</translation>
    </message>
    <message>
        <source>&amp;Average Daily Time/Costs</source>
        <translation>&amp;Durchschnittliche tägliche Zeit/Kosten</translation>
    </message>
    <message>
        <source>&amp;Basis Models ...</source>
        <translation>&amp;Basismodelle ...</translation>
    </message>
    <message>
        <source>&amp;Basis Sets ...</source>
        <translation>B&amp;asissets ...</translation>
    </message>
    <message>
        <source>&amp;CMin.</source>
        <translation>&amp;CMin.</translation>
    </message>
    <message>
        <source>&amp;Calculate Areas</source>
        <translation>&amp;Flächen berechnen</translation>
    </message>
    <message>
        <source>&amp;Calendar Definitions ...</source>
        <translation>&amp;Kalenderdefinitionen ...</translation>
    </message>
    <message>
        <source>&amp;Ceiling</source>
        <translation>&amp;Decke</translation>
    </message>
    <message>
        <source>&amp;Change Customerdatabase ...</source>
        <translation>Kundendatenbank &amp;wechseln ...</translation>
    </message>
    <message>
        <source>&amp;Change Password ...</source>
        <translation>Kenn&amp;wort ändern ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Customer</source>
        <translation>&amp;Kunde</translation>
    </message>
    <message>
        <source>&amp;Customerdatabase Folder ...</source>
        <translation>&amp;Kundendatenbankordner ...</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Dänisch</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Data Properties</source>
        <translation>Daten&amp;eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Database and System Options ...</source>
        <translation>&amp;Datenbank- und Systemoptionen ...</translation>
    </message>
    <message>
        <source>&amp;Default Options</source>
        <translation>S&amp;tandardoptionen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Departments</source>
        <translation>Abtei&amp;lungen</translation>
    </message>
    <message>
        <source>&amp;Drawing Mode</source>
        <translation>&amp;Zeichnungsmodus</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Endcalculation ...</source>
        <translation>&amp;Endberechnung ...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Englisch</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>&amp;Exportieren ...</translation>
    </message>
    <message>
        <source>&amp;FTE: Full-time equivalent</source>
        <translation>&amp;FTE: Vollzeitäquivalent</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Dateien</translation>
    </message>
    <message>
        <source>&amp;Find ...</source>
        <translation>Su&amp;chen ...</translation>
    </message>
    <message>
        <source>&amp;Floor</source>
        <translation>&amp;Boden</translation>
    </message>
    <message>
        <source>&amp;Formulas ...</source>
        <translation>&amp;Formeln ...</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Französisch</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles</source>
        <translation>&amp;Frequenzprofile</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles ...</source>
        <translation>&amp;Frequenzprofile ...</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>Deu&amp;tsch</translation>
    </message>
    <message>
        <source>&amp;Heap Status</source>
        <translation>&amp;Heap-Status</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>St&amp;unden</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorieren</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>I&amp;ndex</translation>
    </message>
    <message>
        <source>&amp;Instructions ...</source>
        <translation>&amp;Anleitungen ...</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventar</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Markierung &amp;umkehren</translation>
    </message>
    <message>
        <source>&amp;Investments ...</source>
        <translation>&amp;Investitionen ...</translation>
    </message>
    <message>
        <source>&amp;Lock / Unlock Level</source>
        <translation>Ebene s&amp;perren / entsperren</translation>
    </message>
    <message>
        <source>&amp;Log on as Other User ...</source>
        <translation>Als anderer Benutzer an&amp;melden ...</translation>
    </message>
    <message>
        <source>&amp;Manual (Detailed User Guide) ...</source>
        <translation>&amp;Handbuch (ausführliches Benutzerhandbuch) ...</translation>
    </message>
    <message>
        <source>&amp;Materials ...</source>
        <translation>&amp;Materialien ...</translation>
    </message>
    <message>
        <source>&amp;Methods ...</source>
        <translation>&amp;Methoden ...</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norwegisch</translation>
    </message>
    <message>
        <source>&amp;Object Sets ...</source>
        <translation>&amp;Objektsets ...</translation>
    </message>
    <message>
        <source>&amp;Objects ...</source>
        <translation>&amp;Objekte ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Optionen ...</translation>
    </message>
    <message>
        <source>&amp;Outdoor Tasks</source>
        <translation>&amp;Außenaufgaben</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Period Definitions ...</source>
        <translation>&amp;Periodendefinitionen ...</translation>
    </message>
    <message>
        <source>&amp;Personel</source>
        <translation>Pe&amp;rsonal</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugiesisch</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Drucken ...</translation>
    </message>
    <message>
        <source>&amp;Print Screen</source>
        <translation>Bildschir&amp;m drucken</translation>
    </message>
    <message>
        <source>&amp;Program Folder ...</source>
        <translation>&amp;Programmordner ...</translation>
    </message>
    <message>
        <source>&amp;Quality Control</source>
        <translation>&amp;Qualitätskontrolle</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles</source>
        <translation>&amp;Qualitätsprofile</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles ...</source>
        <translation>&amp;Qualitätsprofile ...</translation>
    </message>
    <message>
        <source>&amp;Recalculate ...</source>
        <translation>&amp;Neu berechnen ...</translation>
    </message>
    <message>
        <source>&amp;Remote Guest</source>
        <translation>&amp;Ferngast</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>E&amp;rsetzen...</translation>
    </message>
    <message>
        <source>&amp;Report Generator ...</source>
        <translation>Berichts&amp;generator ...</translation>
    </message>
    <message>
        <source>&amp;Resultfields ...</source>
        <translation>&amp;Ergebnisfelder ...</translation>
    </message>
    <message>
        <source>&amp;Retrieve Defaults</source>
        <translation>Standardwerte &amp;abrufen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Room Groups</source>
        <translation>&amp;Raumgruppen</translation>
    </message>
    <message>
        <source>&amp;Room Groups ...</source>
        <translation>&amp;Raumgruppen ...</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Selection Mode</source>
        <translation>&amp;Auswahlmodus</translation>
    </message>
    <message>
        <source>&amp;Send E-mail ...</source>
        <translation>&amp;E-Mail senden ...</translation>
    </message>
    <message>
        <source>&amp;Service Profiles</source>
        <translation>&amp;Serviceprofile</translation>
    </message>
    <message>
        <source>&amp;Service Profiles ...</source>
        <translation>&amp;Serviceprofile ...</translation>
    </message>
    <message>
        <source>&amp;Several Rounds</source>
        <translation>&amp;Mehrere Runden</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Blätter</translation>
    </message>
    <message>
        <source>&amp;Supplementary Tasks</source>
        <translation>&amp;Zusatzaufgaben</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Schwedisch</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;System Options ...</source>
        <translation>&amp;Systemoptionen ...</translation>
    </message>
    <message>
        <source>&amp;Time Table</source>
        <translation>Zeittab&amp;elle</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;User Administration ...</source>
        <translation>&amp;Benutzerverwaltung ...</translation>
    </message>
    <message>
        <source>&amp;Userdatabase Folder ...</source>
        <translation>Ben&amp;utzerdatenbankordner ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Wand</translation>
    </message>
    <message>
        <source>&amp;Weekplanning ...</source>
        <translation>&amp;Wochenplanung ...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation>'%1' ist keine gültige Datums- und Zeitangabe</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>'No cleaning'</source>
        <translation>'Keine Reinigung'</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 times a year</source>
        <translation>2-mal jährlich</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3-mal jährlich</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 times a year</source>
        <translation>4-mal jährlich</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 times a year</source>
        <translation>6-mal jährlich</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Kein Basisset zugewiesen &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No objectset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Kein Objektset zugewiesen &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Nicht vorhanden &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; Das Objekt existiert nicht! &gt;&gt;</translation>
    </message>
    <message>
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>Eine neue Version von Kalvora ist verfügbar: %1&#13;
&#13;
Möchten Sie sie jetzt herunterladen?</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Nur einen gezeichneten "Raum" pro Erfassung zulassen.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access level information for current user:</source>
        <translation>Informationen zur Zugriffsebene des aktuellen Benutzers:</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Zugriffsebene:</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Aktive Periode</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation>Berechnung mit tatsächlichen Tagen/Wochen/Monaten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Child</source>
        <translation>Untergeordnete Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Add Free Text Line To Selected</source>
        <translation>Freitextzeile zu Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Notizzeile zu Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add branch</source>
        <translation>Niederlassung hinzufügen</translation>
    </message>
    <message>
        <source>Add build.grp.</source>
        <translation>Gebäudegrp. hinzufügen</translation>
    </message>
    <message>
        <source>Add build.part</source>
        <translation>Gebäudeteil hinzufügen</translation>
    </message>
    <message>
        <source>Add building</source>
        <translation>Gebäude hinzufügen</translation>
    </message>
    <message>
        <source>Add country</source>
        <translation>Land hinzufügen</translation>
    </message>
    <message>
        <source>Add cust.grp.</source>
        <translation>Kundengrp. hinzufügen</translation>
    </message>
    <message>
        <source>Add cust.part</source>
        <translation>Kundenteil hinzufügen</translation>
    </message>
    <message>
        <source>Add customer</source>
        <translation>Kunde hinzufügen</translation>
    </message>
    <message>
        <source>Add floor</source>
        <translation>Etage hinzufügen</translation>
    </message>
    <message>
        <source>Add flr.grp.</source>
        <translation>Etagengrp. hinzufügen</translation>
    </message>
    <message>
        <source>Add flr.part</source>
        <translation>Etagenteil hinzufügen</translation>
    </message>
    <message>
        <source>Add free text</source>
        <translation>Freitext hinzufügen</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add region</source>
        <translation>Region hinzufügen</translation>
    </message>
    <message>
        <source>Add space</source>
        <translation>Raum hinzufügen</translation>
    </message>
    <message>
        <source>Add space grp.</source>
        <translation>Raumgrp. hinzufügen</translation>
    </message>
    <message>
        <source>Add space part</source>
        <translation>Raumteil hinzufügen</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirements</source>
        <translation>Zusatzanforderungen</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Administration Tools</source>
        <translation>Verwaltungswerkzeuge</translation>
    </message>
    <message>
        <source>Adresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>Registerkarte Adressen sichtbar?</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Alle Perioden</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle Typen</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Belegt: %1   Frei:%2</translation>
    </message>
    <message>
        <source>Alt. program %1</source>
        <translation>Alt. Programm %1</translation>
    </message>
    <message>
        <source>Alt. programcodes (P1: xxx) ...</source>
        <translation>Alt. Programmcodes (P1: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P2: xxx) ...</source>
        <translation>Alt. Programmcodes (P2: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P3: xxx) ...</source>
        <translation>Alt. Programmcodes (P3: xxx) ...</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate SQL User-DB Name</source>
        <translation>Alternativer Name der SQL-Benutzerdatenbank</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Are you sure that you want do search (and expand) on ALL customers?</source>
        <translation>Möchten Sie wirklich ALLE Kunden durchsuchen (und aufklappen)?</translation>
    </message>
    <message>
        <source>Are you sure that you want expand ALL customers?</source>
        <translation>Möchten Sie wirklich ALLE Kunden aufklappen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Möchten Sie diese Adresse wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this contact?</source>
        <translation>Möchten Sie diesen Kontakt wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this digitizer profile?</source>
        <translation>Möchten Sie dieses Digitizer-Profil wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Möchten Sie dieses Objekt&#13;
und seine verbundenen Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to load other user's option settings?</source>
        <translation>Möchten Sie wirklich die Optionen eines anderen Benutzers laden?</translation>
    </message>
    <message>
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Möchten Sie dieses Objekt&#13;
und seine verbundenen Elemente wirklich verschieben?</translation>
    </message>
    <message>
        <source>Are you sure that you want to print this screen?</source>
        <translation>Möchten Sie diesen Bildschirm wirklich drucken?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the customer-database?</source>
        <translation>Möchten Sie die Kundendatenbank wirklich reparieren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the user-database?</source>
        <translation>Möchten Sie die Benutzerdatenbank wirklich reparieren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset all option setup to default?</source>
        <translation>Möchten Sie wirklich alle Optionen auf den Standard zurücksetzen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset workstate for all customer related levels?</source>
        <translation>Möchten Sie den Arbeitsstatus aller kundenbezogenen Ebenen wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set "ready for updateimport" workstate to all customer related levels?</source>
        <translation>Möchten Sie wirklich allen kundenbezogenen Ebenen den Arbeitsstatus "bereit für Aktualisierungsimport" zuweisen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?</source>
        <translation>Möchten Sie die Türnummer aller ausgewählten Ebenen wirklich mit der registrierten ID bzw. dem Index setzen/überschreiben?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Flächenbasierte Zeitdaten</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Pfeilcursor</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign basismodel:</source>
        <translation>Basismodell zuweisen:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Abteilung zuweisen:</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Qualitätsprofil zuweisen:</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Serviceprofil zuweisen:</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Arbeitsplan zuweisen:</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Log-in</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>Automatic Log-in:</source>
        <translation>Automatische Anmeldung:</translation>
    </message>
    <message>
        <source>Automatic Log-on with entered ID and Password.&#13;
The default user ID is 9999, with the log-in password the installation set.&#13;
&#13;
(Remember to activate!)</source>
        <translation>Automatische Anmeldung mit eingegebener ID und Kennwort.&#13;
Die Standard-Benutzer-ID ist 9999, mit dem bei der Installation festgelegten Anmeldekennwort.&#13;
&#13;
(Aktivieren nicht vergessen!)</translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Automatische Anmeldung aktiviert...</translation>
    </message>
    <message>
        <source>Automatic suggest an door no. on creation.</source>
        <translation>Beim Anlegen automatisch eine Türnr. vorschlagen.</translation>
    </message>
    <message>
        <source>Automatic suggest an id on creation of rooms.</source>
        <translation>Beim Anlegen von Räumen automatisch eine ID vorschlagen.</translation>
    </message>
    <message>
        <source>Automatically accept 'delete' actions...</source>
        <translation>'Löschen'-Aktionen automatisch bestätigen...</translation>
    </message>
    <message>
        <source>Automatically accept 'drag and drop' actions...</source>
        <translation>'Ziehen und Ablegen'-Aktionen automatisch bestätigen...</translation>
    </message>
    <message>
        <source>Automatically get all the connected methods.</source>
        <translation>Automatisch alle verbundenen Methoden holen.</translation>
    </message>
    <message>
        <source>Automatically get the 'standard methods'.</source>
        <translation>Automatisch die 'Standardmethoden' holen.</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisierung</translation>
    </message>
    <message>
        <source>Automation, Other.........</source>
        <translation>Automatisierung, Sonstiges.........</translation>
    </message>
    <message>
        <source>Automation, other</source>
        <translation>Automatisierung, Sonstiges</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Durchschnittliche tägliche Kosten</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Ø tägl. Kosten</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Durchschnittliche tägliche Zeit</translation>
    </message>
    <message>
        <source>Average daily time/costs</source>
        <translation>Durchschnittliche tägliche Zeit/Kosten</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Durchschnittliche tägliche Arbeitsfläche, #</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Ø tägl. Zeit</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Achsen, Raster und Hilfslinien</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup amounts</source>
        <translation>Anzahl der Sicherungen</translation>
    </message>
    <message>
        <source>Backup sets</source>
        <translation>Sicherungssätze</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>&amp;Basismodelle</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis Models</source>
        <translation>Basismodelle</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Basisset</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blending (fade):</source>
        <translation>Überblenden (Fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Überblendfunktion</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Niederlassung</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Gebäudegruppe</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Gebäudeteil</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Gebäudenummer</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Alle Gebäude</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - Achsen, Raster und Hilfslinien.....</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>CAD-Zeichnung:</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD Options.........</source>
        <translation>CAD-Optionen.........</translation>
    </message>
    <message>
        <source>CAD options</source>
        <translation>CAD-Optionen</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Kumulierte Summen werden berechnet...</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Flächen berechnen ein/aus (professionell / Entwurf)</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Ebene nach Änderung und Speichern berechnen.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Die ausgewählte Ebene kann nicht verschoben werden. Sie hat dieselbe Benutzer-ID wie eine andere unter "Neues übergeordnetes Element".</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation>Datei "%1" kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Datei "%1" kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Feststelltaste: EIN</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Connection Info</source>
        <translation>Verbindungsinfo ändern</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Kundendatenbank wechseln</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Kenn&amp;wort ändern</translation>
    </message>
    <message>
        <source>Change Time &amp;Format</source>
        <translation>Zeit&amp;format ändern</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation>Zeitformat ändern</translation>
    </message>
    <message>
        <source>Change User&amp;database ...</source>
        <translation>Benutzerdatenbank wec&amp;hseln ...</translation>
    </message>
    <message>
        <source>Change User-database</source>
        <translation>Benutzerdatenbank wechseln</translation>
    </message>
    <message>
        <source>Change User-database (Current: %1)</source>
        <translation>Benutzerdatenbank wechseln (aktuell: %1)</translation>
    </message>
    <message>
        <source>Change User-database (Server)  (Current: %1)</source>
        <translation>Benutzerdatenbank wechseln (Server)  (aktuell: %1)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Format ändern</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Kundendatenbank wechseln oder neu anlegen</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Benutzerindex ändern</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Wert ändern</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>HKEY_CLASSES_ROOT auf SQLOLEDB-Enumeratoren prüfen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Daten werden geprüft...</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Website wird nach Aktualisierungen durchsucht.  Bitte warten...</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation>Wählen Sie, wie das Einfügen des Elements behandelt werden soll:</translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Reinigungstage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear Workstate</source>
        <translation>Arbeitsstatus löschen</translation>
    </message>
    <message>
        <source>Clear Workstate (Customer and all sub levels)</source>
        <translation>Arbeitsstatus löschen (Kunde und alle Unterebenen)</translation>
    </message>
    <message>
        <source>Clear Workstate (incl. sub levels)</source>
        <translation>Arbeitsstatus löschen (inkl. Unterebenen)</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmin</source>
        <translation>Cmin</translation>
    </message>
    <message>
        <source>Cmin - Centi minutes</source>
        <translation>Cmin - Centiminuten</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Confirm to save the changes to the properties?</source>
        <translation>Speichern der Änderungen an den Eigenschaften bestätigen?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Kontakttypen</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Registerkarte Kontakte sichtbar?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy (and overwrite) doornumber</source>
        <translation>Türnummer kopieren (und überschreiben)</translation>
    </message>
    <message>
        <source>Copy Methods From PlanType %1</source>
        <translation>Methoden aus Plantyp %1 kopieren</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Plantypen kopieren</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected levels id to (door)number</source>
        <translation>ID der ausgewählten Ebenen in (Tür-)Nummer kopieren</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Wird kopiert</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Kopieren... (Esc zum Abbrechen)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Costs per 2 weeks</source>
        <translation>Kosten pro 2 Wochen</translation>
    </message>
    <message>
        <source>Costs per 2 weeks_Short</source>
        <translation>Kosten/2 Wochen</translation>
    </message>
    <message>
        <source>Costs per 3 weeks</source>
        <translation>Kosten pro 3 Wochen</translation>
    </message>
    <message>
        <source>Costs per 3 weeks_Short</source>
        <translation>Kosten/3 Wochen</translation>
    </message>
    <message>
        <source>Costs per 4 weeks</source>
        <translation>Kosten pro 4 Wochen</translation>
    </message>
    <message>
        <source>Costs per 4 weeks_Short</source>
        <translation>Kosten/4 Wochen</translation>
    </message>
    <message>
        <source>Costs per cleaningday</source>
        <translation>Kosten pro Reinigungstag</translation>
    </message>
    <message>
        <source>Costs per cleaningday_Short</source>
        <translation>Kosten/Reinig.tag</translation>
    </message>
    <message>
        <source>Costs per half year</source>
        <translation>Kosten pro Halbjahr</translation>
    </message>
    <message>
        <source>Costs per half year_Short</source>
        <translation>Kosten/Halbjahr</translation>
    </message>
    <message>
        <source>Costs per month</source>
        <translation>Kosten pro Monat</translation>
    </message>
    <message>
        <source>Costs per month_Short</source>
        <translation>Kosten/Monat</translation>
    </message>
    <message>
        <source>Costs per period</source>
        <translation>Kosten pro Periode</translation>
    </message>
    <message>
        <source>Costs per period_Short</source>
        <translation>Kosten/Periode</translation>
    </message>
    <message>
        <source>Costs per quarter year</source>
        <translation>Kosten pro Quartal</translation>
    </message>
    <message>
        <source>Costs per quarter year_Short</source>
        <translation>Kosten/Quartal</translation>
    </message>
    <message>
        <source>Costs per week</source>
        <translation>Kosten pro Woche</translation>
    </message>
    <message>
        <source>Costs per week_Short</source>
        <translation>Kosten/Woche</translation>
    </message>
    <message>
        <source>Costs per year</source>
        <translation>Kosten pro Jahr</translation>
    </message>
    <message>
        <source>Costs per year_Short</source>
        <translation>Kosten/Jahr</translation>
    </message>
    <message>
        <source>Could not connect to web-server, while attempting to look for updates.&#13;
Please switch off automatic look for updates in system settings, if this continues on every program start.</source>
        <translation>Beim Suchen nach Aktualisierungen war keine Verbindung zum Webserver möglich.&#13;
Schalten Sie die automatische Suche nach Aktualisierungen in den Systemeinstellungen aus, falls dies bei jedem Programmstart auftritt.</translation>
    </message>
    <message>
        <source>Could not connect to web-server...</source>
        <translation>Keine Verbindung zum Webserver möglich...</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Count All Dublets</source>
        <translation>Alle Duplikate zählen</translation>
    </message>
    <message>
        <source>Count Dublets Of Selected Unique ID</source>
        <translation>Duplikate der ausgewählten eindeutigen ID zählen</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation>An diesem Punkt gezählt</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Zähler:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Create new Adress</source>
        <translation>Neue Adresse anlegen</translation>
    </message>
    <message>
        <source>Create new Contact</source>
        <translation>Neuen Kontakt anlegen</translation>
    </message>
    <message>
        <source>Create new Object</source>
        <translation>Neues Objekt anlegen</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Erstellt: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating customer record from default data...</source>
        <translation>Kundendatensatz wird aus Standarddaten angelegt...</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterien</translation>
    </message>
    <message>
        <source>Cross cursor</source>
        <translation>Kreuzcursor</translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current DB:</source>
        <translation>Aktuelle DB:</translation>
    </message>
    <message>
        <source>Current DB: %1</source>
        <translation>Aktuelle DB: %1</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current basis model set:</source>
        <translation>Aktuelles Basismodellset:</translation>
    </message>
    <message>
        <source>Current connection to digitizer:</source>
        <translation>Aktuelle Verbindung zum Digitizer:</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Aktueller Speicherort:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current userdatabase information:</source>
        <translation>Informationen zur aktuellen Benutzerdatenbank:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Kundenkorrekturzentrum</translation>
    </message>
    <message>
        <source>Customer Group</source>
        <translation>Kundengruppe</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Options</source>
        <translation>Kundenoptionen</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Kundenteil</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Dem Kunden fehlen nötige Verbindungen</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Kundendatenbank:
%1</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundennummer</translation>
    </message>
    <message>
        <source>Customer related costs</source>
        <translation>Kundenbezogene Kosten</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation>Ausschneiden... (Esc zum Abbrechen)</translation>
    </message>
    <message>
        <source>D&amp;rawing</source>
        <translation>&amp;Zeichnung</translation>
    </message>
    <message>
        <source>D&amp;utch</source>
        <translation>Niede&amp;rländisch</translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>STANDARDEINSTELLUNGEN</translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Ausgewählte Ebenen abdunkeln, solange das Raster eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is moved to another customer or another relation.&#13;
Relation to Department and workplan data will be lost !!!&#13;
&#13;
DATA IS COPIED: To be sure that the data is not damaged, we will copy it instead of moving it.&#13;
Please delete the original data afterwards.&#13;
&#13;
Are you sure that you want to move this data&#13;
and its connected elements?</source>
        <translation>Die Daten werden zu einem anderen Kunden oder einer anderen Beziehung verschoben.&#13;
Die Verbindung zu Abteilungs- und Arbeitsplandaten geht verloren !!!&#13;
&#13;
DATEN WERDEN KOPIERT: Damit die Daten nicht beschädigt werden, kopieren wir sie, statt sie zu verschieben.&#13;
Bitte löschen Sie anschließend die Originaldaten.&#13;
&#13;
Möchten Sie diese Daten&#13;
und ihre verbundenen Elemente wirklich verschieben?</translation>
    </message>
    <message>
        <source>Database Object Information</source>
        <translation>Informationen zum Datenbankobjekt</translation>
    </message>
    <message>
        <source>Database Options - Contacts.........</source>
        <translation>Datenbankoptionen - Kontakte.........</translation>
    </message>
    <message>
        <source>Database Options - Furnish levels.........</source>
        <translation>Datenbankoptionen - Möblierungsgrade.........</translation>
    </message>
    <message>
        <source>Database Options - ISO codes.........</source>
        <translation>Datenbankoptionen - ISO-Codes.........</translation>
    </message>
    <message>
        <source>Database Options - Symbol Layers.........</source>
        <translation>Datenbankoptionen - Symbolebenen.........</translation>
    </message>
    <message>
        <source>Database Options.........</source>
        <translation>Datenbankoptionen.........</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Datenbank-Reparaturwerkzeug</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Datenbankoptionen</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Datumsmaske</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Dezimalstellen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default &amp;Customer Options ...</source>
        <translation>Standard-&amp;Kundenoptionen ...</translation>
    </message>
    <message>
        <source>Default &amp;User Options ...</source>
        <translation>Standard-Ben&amp;utzeroptionen ...</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>ALLE Zeichnungsdaten der ausgewählten Raum/Räume löschen</translation>
    </message>
    <message>
        <source>Delete Drawing</source>
        <translation>Zeichnung löschen</translation>
    </message>
    <message>
        <source>Delete Last Point</source>
        <translation>Letzten Punkt löschen</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Delete Specific Note Line From Selected</source>
        <translation>Bestimmte Notizzeile aus Auswahl löschen</translation>
    </message>
    <message>
        <source>Delete all objects of the %1 marked levels? This cannot be undone.</source>
        <translation>Alle Objekte der %1 markierten Ebenen löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete comment information</source>
        <translation>Kommentarinformationen löschen</translation>
    </message>
    <message>
        <source>Delete current selected Adress</source>
        <translation>Aktuell ausgewählte Adresse löschen</translation>
    </message>
    <message>
        <source>Delete current selected Contact</source>
        <translation>Aktuell ausgewählten Kontakt löschen</translation>
    </message>
    <message>
        <source>Delete current selected object</source>
        <translation>Aktuell ausgewähltes Objekt löschen</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Freitextinformationen löschen</translation>
    </message>
    <message>
        <source>Delete last point</source>
        <translation>Löscht den letzten Punkt</translation>
    </message>
    <message>
        <source>Delete lines from the selected room(s)</source>
        <translation>Linien aus ausgewählte(n) Raum/Räumen löschen</translation>
    </message>
    <message>
        <source>Delete specific free drawing text line from selected</source>
        <translation>Bestimmte freie Zeichnungstextzeile aus Auswahl löschen</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Text aus ausgewählte(n) Raum/Räumen löschen</translation>
    </message>
    <message>
        <source>Deletes the selected levels drawing data,&#13;
even thou you are not on the drawing tabsheet.</source>
        <translation>Löscht die Zeichnungsdaten der ausgewählten Ebenen,&#13;
auch wenn Sie nicht auf der Registerkarte Zeichnung sind.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Wird gelöscht</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Objekt löschen?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep.</source>
        <translation>Abt.</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Einstellungen für Abteilungstypnamen</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Abteilungsdaten</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Abteilungsbezogene Kosten</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Abteilungen</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>&amp;Entwickler</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digiti&amp;zer Active / ON</source>
        <translation>Digiti&amp;zer aktiv / EIN</translation>
    </message>
    <message>
        <source>Digitizer</source>
        <translation>Digitizer</translation>
    </message>
    <message>
        <source>Digitizer Settings</source>
        <translation>Digitizer-Einstellungen</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizereinstellungen</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Disabled, no syncronization</source>
        <translation>Deaktiviert, keine Synchronisierung</translation>
    </message>
    <message>
        <source>Disables the blending on "slow" computers.</source>
        <translation>Deaktiviert das Überblenden auf "langsamen" Computern.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the room texts (On/Off)</source>
        <translation>Raumtexte anzeigen (ein/aus)</translation>
    </message>
    <message>
        <source>Displayed time format.........</source>
        <translation>Angezeigtes Zeitformat.........</translation>
    </message>
    <message>
        <source>Displayed time/costs formats</source>
        <translation>Angezeigte Formate für Zeit/Kosten</translation>
    </message>
    <message>
        <source>Distribution &amp;Key ...</source>
        <translation>&amp;Verteilungsschlüssel ...</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Keine Methoden automatisch verbinden.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Download ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Nicht neu berechnen</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Objekt nicht speichern</translation>
    </message>
    <message>
        <source>Don't show any warning</source>
        <translation>Keine Warnung anzeigen</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>Diese Meldung nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fertig...</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download NOT OK</source>
        <translation>Herunterladen NICHT OK</translation>
    </message>
    <message>
        <source>Download OK</source>
        <translation>Herunterladen OK</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Herunterladen?</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2 ...</source>
        <translation>Datei %1 von %2 wird heruntergeladen ...</translation>
    </message>
    <message>
        <source>Downloading file: %1...</source>
        <translation>Datei wird heruntergeladen: %1...</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Zeichnungsformat</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Nach E&amp;xcel exportieren ...</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPAND ALL</source>
        <translation>ALLE AUFKLAPPEN</translation>
    </message>
    <message>
        <source>Ec&amp;onomy</source>
        <translation>&amp;Wirtschaft</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Wirtschaft</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Wirtschaft:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Grid</source>
        <translation>Raster bearbeiten</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error changing Alternate SQL User-DB Name!</source>
        <translation>Fehler beim Ändern des alternativen Namens der SQL-Benutzerdatenbank!</translation>
    </message>
    <message>
        <source>Error color, general errors in input/output</source>
        <translation>Fehlerfarbe, allgemeine Fehler bei Ein-/Ausgabe</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Fehler beim Import.</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Fehler bei der Größenauswahl</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>Fehler beim Laden der Liste!</translation>
    </message>
    <message>
        <source>Error translating the code!</source>
        <translation>Fehler beim Übersetzen des Codes!</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation>Fehler beim Rückgängigmachen!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 14th day</source>
        <translation>Alle 14 Tage</translation>
    </message>
    <message>
        <source>Every 2nd day</source>
        <translation>Jeden 2. Tag</translation>
    </message>
    <message>
        <source>Every 2nd period</source>
        <translation>Jede 2. Periode</translation>
    </message>
    <message>
        <source>Every 3rd period</source>
        <translation>Jede 3. Periode</translation>
    </message>
    <message>
        <source>Every 4th period</source>
        <translation>Jede 4. Periode</translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expires at:</source>
        <translation>Läuft ab am:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Database Options...</source>
        <translation>Datenbankoptionen exportieren...</translation>
    </message>
    <message>
        <source>Export System Options...</source>
        <translation>Systemoptionen exportieren...</translation>
    </message>
    <message>
        <source>Export User Options...</source>
        <translation>Benutzeroptionen exportieren...</translation>
    </message>
    <message>
        <source>Export database options</source>
        <translation>Datenbankoptionen exportieren</translation>
    </message>
    <message>
        <source>Export system options</source>
        <translation>Systemoptionen exportieren</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Externe Zeichnungen ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILED !!!</source>
        <translation>FEHLGESCHLAGEN !!!</translation>
    </message>
    <message>
        <source>FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>FTE - Full-time Equivalent</source>
        <translation>FTE - Vollzeitäquivalent</translation>
    </message>
    <message>
        <source>FTE: Full-time equivalent</source>
        <translation>FTE: Vollzeitäquivalent</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Schlüssel %1 konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation>Wert '%1' konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation>Die Registrierungsdatei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>Daten für '%1' konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Dateiversion: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Find &amp;All</source>
        <translation>Alle &amp;finden</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Näc&amp;hsten finden</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>'Inaktive Benutzer' suchen</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Ers&amp;ten finden</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>&amp;Vorherigen finden</translation>
    </message>
    <message>
        <source>Find file</source>
        <translation>Datei suchen</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>"Eindeutige ID"-Probleme beim Kunden beheben</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Etagengruppe</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Etagenteil</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor info-tab visible?</source>
        <translation>Registerkarte Bodeninfo sichtbar?</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Etagennummer</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Etagen</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Ordnerpfad</translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>For Period(s)</source>
        <translation>Für Periode(n)</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation>Zum Beispiel, wenn eine Zeichnung gelöscht und der Raum danach gelöscht wird.</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Änderung der "Eindeutigen ID" der ausgewählten Ebenen erzwingen</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found: %1 &#13;
&#13;
</source>
        <translation>Gefunden: %1 &#13;
&#13;
</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>Frequenz&amp;tabelle</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency &amp;Table ...</source>
        <translation>Frequenz&amp;tabelle ...</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Frequenzprofile</translation>
    </message>
    <message>
        <source>Frequency Symbols</source>
        <translation>Frequenzsymbole</translation>
    </message>
    <message>
        <source>Frequency Symbols.........</source>
        <translation>Frequenzsymbole.........</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Frequenztabelle</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frequenzprofil</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>Von anderem Benutzer</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Alles zuklappen</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Funktionsaufruf</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish levels</source>
        <translation>Möblierungsgrade</translation>
    </message>
    <message>
        <source>Future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Options.........</source>
        <translation>Allgemeine Optionen.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Erste Schritte (&amp;Kurzanleitung) ...</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Graphic Symbols</source>
        <translation>Grafiksymbole</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:M:&amp;S</source>
        <translation>H:&amp;M:S</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Hilfe   </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hilfe (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Deleted Levels</source>
        <translation>Gelöschte Ebenen ausblenden</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Ausblendzeit</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Hinweis- und Informationszeile</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Home&amp;page ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Hours per week</source>
        <translation>Stunden pro Woche</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>Std - Stunden</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>&amp;Importieren ...</translation>
    </message>
    <message>
        <source>I&amp;nactivate / Activate Level</source>
        <translation>Ebene &amp;deaktivieren / aktivieren</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO Codes...</source>
        <translation>ISO-Codes...</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>ISO-Codes</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>ISO-Code</translation>
    </message>
    <message>
        <source>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</source>
        <translation>Wenn das Ein-/Ausblenden (Fading) Kalvora verlangsamt, schalten Sie es hier aus.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>Nicht alle ok !</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation>Angloamerikanisches Einheitensystem (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Database Options...</source>
        <translation>Datenbankoptionen importieren...</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Options...</source>
        <translation>Systemoptionen importieren...</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import User Options...</source>
        <translation>Benutzeroptionen importieren...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Datenbankoptionen importieren</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Systemoptionen importieren</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistency Error !</source>
        <translation>Inkonsistenz !</translation>
    </message>
    <message>
        <source>Inconsistency between Password and Verification.  Please try again.</source>
        <translation>Kennwort und Bestätigung stimmen nicht überein.  Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation>Falscher Objektkopf.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Information!</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information:</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Inits.:</source>
        <translation>Kürzel:</translation>
    </message>
    <message>
        <source>Input 'Today's code' for user %1:</source>
        <translation>'Tagescode' für Benutzer %1 eingeben:</translation>
    </message>
    <message>
        <source>Input 'Today's code':</source>
        <translation>'Tagescode' eingeben:</translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Alternativen Namen der SQL-Benutzerdatenbank eingeben:</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Einfügen... (Esc zum Abbrechen)</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Ganzzahlüberlauf</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument für Datumskodierung</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ungültiges Argument für Zeitkodierung</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation>Ungültiger Datentyp für '%1'</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Markierung umkehren (&amp;nur Räume)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issued at:</source>
        <translation>Ausgestellt am:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalvora %1</source>
        <translation>Kalvora %1</translation>
    </message>
    <message>
        <source>Kalvora - Policy Editor</source>
        <translation>Kalvora - Policy Editor</translation>
    </message>
    <message>
        <source>Kalvora Policy Editor</source>
        <translation>Kalvora Policy Editor</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Kennzahlen:</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Basisinfo</translation>
    </message>
    <message>
        <source>LOGIN !!!</source>
        <translation>ANMELDUNG !!!</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Last changed: %1</source>
        <translation>Zuletzt geändert: %1</translation>
    </message>
    <message>
        <source>Last search:	%1 days ago</source>
        <translation>Letzte Suche:	Vor %1 Tagen</translation>
    </message>
    <message>
        <source>Last search:	Today</source>
        <translation>Letzte Suche:	Heute</translation>
    </message>
    <message>
        <source>Last search:	Yesterday</source>
        <translation>Letzte Suche:	Gestern</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Längenfehler !</translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;Graphics Properties</source>
        <translation>Eigenschaften der Ebenen&amp;grafik</translation>
    </message>
    <message>
        <source>Level And Tab Options.........</source>
        <translation>Optionen für Ebenen und Registerkarten.........</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Ebenendaten:</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Ebenengrafik</translation>
    </message>
    <message>
        <source>Level Graphics Tools</source>
        <translation>Werkzeuge für Ebenengrafik</translation>
    </message>
    <message>
        <source>Level Instructions...</source>
        <translation>Ebenenanweisungen...</translation>
    </message>
    <message>
        <source>Level Maintenance</source>
        <translation>Ebenenwartung</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level and tab options</source>
        <translation>Optionen für Ebenen und Registerkarten</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Ebenendaten</translation>
    </message>
    <message>
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>Die Größe eines Teils der Ebenengrafik muss zwischen 1 und 50.000 cm liegen</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Ebeneninformation</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Ebenentyp:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Light inventory, light floor</source>
        <translation>Leichtes Inventar, leichter Boden</translation>
    </message>
    <message>
        <source>Light inventory, no floor</source>
        <translation>Leichtes Inventar, kein Boden</translation>
    </message>
    <message>
        <source>Light inventory, thorough floor</source>
        <translation>Leichtes Inventar, gründlicher Boden</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Load option from other user...</source>
        <translation>Optionen von anderem Benutzer laden...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Optionen von Benutzer laden</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Loading Global data...</source>
        <translation>Globale Daten werden geladen...</translation>
    </message>
    <message>
        <source>Loading Personnel...</source>
        <translation>Personal wird geladen...</translation>
    </message>
    <message>
        <source>Loading Related Room Data...</source>
        <translation>Zugehörige Raumdaten werden geladen...</translation>
    </message>
    <message>
        <source>Loading Sets...</source>
        <translation>Sets werden geladen...</translation>
    </message>
    <message>
        <source>Loading default room texts</source>
        <translation>Standard-Raumtexte werden geladen</translation>
    </message>
    <message>
        <source>Loading finish...</source>
        <translation>Laden abgeschlossen...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Bei ZVR Cloud anmelden</translation>
    </message>
    <message>
        <source>Look for updates every</source>
        <translation>Nach Aktualisierungen suchen alle</translation>
    </message>
    <message>
        <source>Look for updates without asking first.</source>
        <translation>Ohne Rückfrage nach Aktualisierungen suchen.</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Main Data</source>
        <translation>Stammdaten</translation>
    </message>
    <message>
        <source>Main Data  [%1 Marked]</source>
        <translation>Stammdaten  [%1 markiert]</translation>
    </message>
    <message>
        <source>Mainly use</source>
        <translation>Hauptverwendung</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Maintenance Runtime Settings</source>
        <translation>Laufzeiteinstellungen warten</translation>
    </message>
    <message>
        <source>Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Räume transparent machen (ein/aus)&#13;
Diese Funktion ist besonders nützlich bei der Arbeit mit Ebenengrafiken.</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Kundendatenbank manuell wählen...</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure length (Ruler)</source>
        <translation>Länge messen (Lineal)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Speichernutzung</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Met&amp;hods</source>
        <translation>&amp;Methoden</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method and placement of syncronization data</source>
        <translation>Methode und Speicherort der Synchronisierungsdaten</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methoden</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Metrisches Einheitensystem (cm/m/m2)</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - Minuten</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Fehlender Kunde</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Fehlende Datei</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Modelldaten:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged basismodel.</source>
        <translation>Mehr als ein Raum ist als Empfänger des gezogenen Basismodells ausgewählt.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged department.</source>
        <translation>Mehr als ein Raum ist als Empfänger der gezogenen Abteilung ausgewählt.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged quality profile.</source>
        <translation>Mehr als ein Raum ist als Empfänger des gezogenen Qualitätsprofils ausgewählt.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged serviceprofile.</source>
        <translation>Mehr als ein Raum ist als Empfänger des gezogenen Serviceprofils ausgewählt.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged workplan.</source>
        <translation>Mehr als ein Raum ist als Empfänger des gezogenen Arbeitsplans ausgewählt.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>D&amp;XF-Grafik verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To &amp;Back</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>Move To &amp;Front</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move selected graphics behind other graphics</source>
        <translation>Ausgewählte Grafiken hinter andere Grafiken setzen</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Ausgewählte Grafiken vor andere Grafiken setzen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving (copying) room(s) etc.</source>
        <translation>Raum/Räume usw. verschieben (kopieren)</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Objekt(e) verschieben</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein für alle</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>NIR-Verunreinigungen</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profiles</source>
        <translation>NIR-Profile</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>NIR-Risikopunkte</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Sub</source>
        <translation>Neu untergeordnet</translation>
    </message>
    <message>
        <source>New User-db</source>
        <translation>Neue Benutzerdatenbank</translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next group</source>
        <translation>Nächste Gruppe</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Nächste Ebene</translation>
    </message>
    <message>
        <source>Next search:	%1</source>
        <translation>Nächste Suche:	%1</translation>
    </message>
    <message>
        <source>Next search:	At next pgm.start</source>
        <translation>Nächste Suche:	Beim nächsten Programmstart</translation>
    </message>
    <message>
        <source>Next search:	Never</source>
        <translation>Nächste Suche:	Nie</translation>
    </message>
    <message>
        <source>Next search:	Tomorrow</source>
        <translation>Nächste Suche:	Morgen</translation>
    </message>
    <message>
        <source>Next visible item</source>
        <translation>Nächstes sichtbares Element</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No acces to %1</source>
        <translation>Kein Zugriff auf %1</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Kein Zugriff</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Kein Überblenden</translation>
    </message>
    <message>
        <source>No blending in program</source>
        <translation>Kein Überblenden im Programm</translation>
    </message>
    <message>
        <source>No connection...</source>
        <translation>Keine Verbindung...</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No inventory, light floor</source>
        <translation>Kein Inventar, leichter Boden</translation>
    </message>
    <message>
        <source>No inventory, no floor</source>
        <translation>Kein Inventar, kein Boden</translation>
    </message>
    <message>
        <source>No inventory, thorough floor</source>
        <translation>Kein Inventar, gründlicher Boden</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>Keine neue Programmaktualisierung verfügbar!</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Keine Neuberechnung</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid usersetting-file.</source>
        <translation>Keine gültige Benutzereinstellungsdatei.</translation>
    </message>
    <message>
        <source>No work</source>
        <translation>Keine Arbeit</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>No. of decimals</source>
        <translation>Anzahl Dezimalstellen</translation>
    </message>
    <message>
        <source>No. of invisible lines</source>
        <translation>Anzahl unsichtbarer Linien</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Normaler Boden</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Normales Inventar</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>An diesem Punkt nicht gezählt</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Nicht implementiert!</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Nicht angezeigt</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Note &amp; Log Options.........</source>
        <translation>Optionen für Notizen &amp; Protokoll.........</translation>
    </message>
    <message>
        <source>Note &amp; Log options</source>
        <translation>Optionen für Notizen &amp; Protokoll</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Registerkarte Notizen sichtbar?</translation>
    </message>
    <message>
        <source>Num and Caps lock's current status</source>
        <translation>Aktueller Status von Num- und Feststelltaste</translation>
    </message>
    <message>
        <source>Num lock: ON</source>
        <translation>Num-Taste: EIN</translation>
    </message>
    <message>
        <source>Num/Caps: OFF</source>
        <translation>Num/Caps: AUS</translation>
    </message>
    <message>
        <source>Num/Caps: ON</source>
        <translation>Num/Caps: EIN</translation>
    </message>
    <message>
        <source>Num/Caps: XXX</source>
        <translation>Num/Caps: XXX</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>OK !</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jekte</translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details...</source>
        <translation>Objektdetails...</translation>
    </message>
    <message>
        <source>Object Sets</source>
        <translation>Objektsets</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation>Das Objekt konnte hier nicht eingefügt werden!</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Objektname:</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>Beim Anlegen eines Kunden Datenverbindungen vorschlagen</translation>
    </message>
    <message>
        <source>One or more programcodes is incorrect.&#13;
Please correct before you can save data.&#13;
&#13;
This could be caused due to earlier changed periodconnection&#13;
on the customers.</source>
        <translation>Ein oder mehrere Programmcodes sind falsch.&#13;
Bitte korrigieren, bevor die Daten gespeichert werden können.&#13;
&#13;
Dies kann an einer früher geänderten Periodenzuordnung&#13;
der Kunden liegen.</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Online-Aktualisierung</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open selected database</source>
        <translation>Ausgewählte Datenbank öffnen</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Datenbank wird geöffnet</translation>
    </message>
    <message>
        <source>Operation falure</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation>Vorgang bei sortierter Liste nicht zulässig</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optio&amp;ns ...</source>
        <translation>Optio&amp;nen ...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Ord.days / Holidays / Total weeks</source>
        <translation>Werktage / Feiertage / Wochen gesamt</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Organisations-ID:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Sonstige Optionen.........</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Andere Farbe....</translation>
    </message>
    <message>
        <source>Other filepath information:</source>
        <translation>Weitere Dateipfadinformationen:</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Weitere Funktionen</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Andere Programme:</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Sonstige Arbeit, Typ 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Sonstige Arbeit, Typ 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Sonstige Arbeit, Typ 3</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Außenarbeiten</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;atterns</source>
        <translation>&amp;Muster</translation>
    </message>
    <message>
        <source>PDA / Folder name</source>
        <translation>PDA / Ordnername</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>BILDSCHIRM DRUCKEN: %1</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Seite 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Seite 2</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Seite einrichten...</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paradox</source>
        <translation>Paradox</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Error !</source>
        <translation>Kennwortfehler !</translation>
    </message>
    <message>
        <source>Password should have a minimum length of %1 characters.  Please try again.</source>
        <translation>Das Kennwort muss mindestens %1 Zeichen lang sein.  Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>Synchronisierung anhalten</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periode 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periode 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periodisch 1</translation>
    </message>
    <message>
        <source>Periodic 1 Work</source>
        <translation>Periodische Arbeit 1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisch 2</translation>
    </message>
    <message>
        <source>Periodic 2 Work</source>
        <translation>Periodische Arbeit 2</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Piktogramm</translation>
    </message>
    <message>
        <source>Pictogram colors</source>
        <translation>Piktogrammfarben</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning Symbols</source>
        <translation>Planungssymbole</translation>
    </message>
    <message>
        <source>Planning Symbols.........</source>
        <translation>Planungssymbole.........</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Pläne</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Plantyp %1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Plattforminfo:</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Bitte beachten Sie, dass diese Einstellungen beim Programmstart&#13;
auf ihren ursprünglichen Zustand zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Bitte ID und Kennwort eingeben.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the free text stringpart you want to DELETE from all the selected levels:</source>
        <translation>Geben Sie den Teil des Freitexts ein, der aus allen ausgewählten Ebenen GELÖSCHT werden soll:</translation>
    </message>
    <message>
        <source>Please enter the free text you want to add to all the selected levels:</source>
        <translation>Geben Sie den Freitext ein, der allen ausgewählten Ebenen hinzugefügt werden soll:</translation>
    </message>
    <message>
        <source>Please enter the note stringpart you want to DELETE from all the selected levels:</source>
        <translation>Geben Sie den Teil der Notiz ein, der aus allen ausgewählten Ebenen GELÖSCHT werden soll:</translation>
    </message>
    <message>
        <source>Please enter the note you want to add to all the selected levels:</source>
        <translation>Geben Sie die Notiz ein, die allen ausgewählten Ebenen hinzugefügt werden soll:</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>Richtlinien-Editor</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;int Sections</source>
        <translation>&amp;Druckbereiche</translation>
    </message>
    <message>
        <source>Prepare for update import (Workstate: "Unknown")</source>
        <translation>Für Aktualisierungsimport vorbereiten (Arbeitsstatus: "Unbekannt")</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation>Daten werden vorbereitet...    Bitte warten....</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous group</source>
        <translation>Vorherige Gruppe</translation>
    </message>
    <message>
        <source>Previous level</source>
        <translation>Vorherige Ebene</translation>
    </message>
    <message>
        <source>Previous visible item</source>
        <translation>Vorheriges sichtbares Element</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>&amp;Mehrfachauswahl als PDF drucken ...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Druck&amp;vorschau ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Ausgewählte Listeneinträge in einzelne PDF-Dateien drucken</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemdomain Translate File</source>
        <translation>Übersetzungsdatei der Problemdomäne</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Produktversion: %1</translation>
    </message>
    <message>
        <source>Production, #/hour</source>
        <translation>Leistung, #/Stunde</translation>
    </message>
    <message>
        <source>Production, #/hour (average daily)</source>
        <translation>Leistung, #/Stunde (Tagesdurchschnitt)</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Program Symbols</source>
        <translation>Programmsymbole</translation>
    </message>
    <message>
        <source>Program Symbols.........</source>
        <translation>Programmsymbole.........</translation>
    </message>
    <message>
        <source>Program location:</source>
        <translation>Programmspeicherort:</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program-update is available.&#13;
&#13;
Update now?</source>
        <translation>Eine Programmaktualisierung ist verfügbar.&#13;
&#13;
Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcodes (P&amp;1: xxx) ...</source>
        <translation>Programmcodes (P&amp;1: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;2: xxx) ...</source>
        <translation>Programmcodes (P&amp;2: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;3: xxx) ...</source>
        <translation>Programmcodes (P&amp;3: xxx) ...</translation>
    </message>
    <message>
        <source>Programfiles:</source>
        <translation>Programmdateien:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>Eigenschafts&amp;layout ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Qualitätsinspektion:</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Qualitätsprofile</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Qualitätsinspektion</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Qualitätsprofil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read about the new feautres on Brinlow's homepage.&#13;
These information will be updated frequently.</source>
        <translation>Lesen Sie über die neuen Funktionen auf der Homepage von Brinlow.&#13;
Diese Informationen werden regelmäßig aktualisiert.</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lesen/Schreiben</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec ID      :%1&#13;
&#13;
User ID     :%2&#13;
Level       :%3</source>
        <translation>Satz-ID     :%1&#13;
&#13;
Benutzer-ID :%2&#13;
Ebene       :%3</translation>
    </message>
    <message>
        <source>Rec&amp;alculate Basis Models ...</source>
        <translation>Basismodelle &amp;neu berechnen ...</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Aktuelle Ebene neu &amp;berechnen ...</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Fläche aus Zeichnungsdaten der ausgewählten Raum/Räume neu berechnen</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Aus CAD neu berechnen</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Neuberechnungsfunktion</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Basismodellinfo erneut abrufen</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Bodenmethoden erneut abrufen</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Serviceprofilinfo erneut abrufen</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>Refresh Interval (0: Info are NOT send to other users)</source>
        <translation>Aktualisierungsintervall (0: Info wird NICHT an andere Benutzer gesendet)</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Aktualisierungs-/Aktionsleiste. Durch Klicken ein-/ausschalten oder in den Benutzeroptionen einstellen.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Region number</source>
        <translation>Regionsnummer</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regionen</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Im Anlegemodus bleiben bis Escape/Abbrechen...</translation>
    </message>
    <message>
        <source>Remote Guest</source>
        <translation>Ferngast</translation>
    </message>
    <message>
        <source>Remote Guest ???</source>
        <translation>Ferngast ???</translation>
    </message>
    <message>
        <source>Remote Service</source>
        <translation>Fernwartung</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Duplikate eindeutiger IDs entfernen</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Indizes der ausgewählten Ebenen neu nummerieren</translation>
    </message>
    <message>
        <source>Repair Customer Database (Current)</source>
        <translation>Kundendatenbank reparieren (aktuell)</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Datenbank reparieren</translation>
    </message>
    <message>
        <source>Repair User Database (Current)</source>
        <translation>Benutzerdatenbank reparieren (aktuell)</translation>
    </message>
    <message>
        <source>Repair customer-database?</source>
        <translation>Kundendatenbank reparieren?</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Benutzerdatenbank reparieren?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation>Alle Elemente ersetzen</translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation>Element ersetzen</translation>
    </message>
    <message>
        <source>Report Drawings</source>
        <translation>Berichtszeichnungen</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Berichtslayouts:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Symbolstatus zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Zeit zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Time On Selected Customer</source>
        <translation>Zeit des ausgewählten Kunden zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Time On Selected Level</source>
        <translation>Zeit der ausgewählten Ebene zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all option setup to default</source>
        <translation>Alle Optionen auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all option setup...</source>
        <translation>Alle Optionen zurücksetzen...</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Kennwort zurücksetzen</translation>
    </message>
    <message>
        <source>Reset password for user %1</source>
        <translation>Kennwort für Benutzer %1 zurücksetzen</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Reset text anchor on selected room(s)</source>
        <translation>Textanker der ausgewählten Raum/Räume zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1" and all levels below? Nothing is recalculated.</source>
        <translation>Zeit- und Kostenzahlen von "%1" und allen Ebenen darunter zurücksetzen? Es wird nichts neu berechnet.</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1"? Nothing is recalculated.</source>
        <translation>Zeit- und Kostenzahlen von "%1" zurücksetzen? Es wird nichts neu berechnet.</translation>
    </message>
    <message>
        <source>Resetting a password requires today's code from Brinlow.&#13;
Do you want to continue?&#13;
&#13;
Support number: %1</source>
        <translation>Zum Zurücksetzen eines Kennworts wird der Tagescode von Brinlow benötigt.&#13;
Möchten Sie fortfahren?&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>Resetting password</source>
        <translation>Kennwort wird zurückgesetzt</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Sync</source>
        <translation>Synchronisierung fortsetzen</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Raumgruppen</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Raumtexte</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Raumnummer</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Räume unantastbar</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime settings</source>
        <translation>Laufzeiteinstellungen</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Laufzeiteinstellungen.........</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>&amp;Periode wählen</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>ALLE DURCHSUCHEN</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Version Related Options</source>
        <translation>Optionen der SQL-Version</translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>HALT !</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Löhne ...</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save   </source>
        <translation>Speichern   </translation>
    </message>
    <message>
        <source>Save Adress data</source>
        <translation>Adressdaten speichern</translation>
    </message>
    <message>
        <source>Save Contact data</source>
        <translation>Kontaktdaten speichern</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Objektdaten speichern</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Objekt speichern</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save search profile,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to quick ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale 10%</source>
        <translation>Skalieren 10%</translation>
    </message>
    <message>
        <source>Scale 100 %</source>
        <translation>Skalieren 100 %</translation>
    </message>
    <message>
        <source>Scale 15%</source>
        <translation>Skalieren 15%</translation>
    </message>
    <message>
        <source>Scale 25%</source>
        <translation>Skalieren 25%</translation>
    </message>
    <message>
        <source>Scale 5%</source>
        <translation>Skalieren 5%</translation>
    </message>
    <message>
        <source>Scale 50%</source>
        <translation>Skalieren 50%</translation>
    </message>
    <message>
        <source>Scale 7,5%</source>
        <translation>Skalieren 7,5%</translation>
    </message>
    <message>
        <source>Scale By Ruler (Selected Drawingparts)</source>
        <translation>Mit Lineal skalieren (ausgewählte Zeichnungsteile)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Ebenengrafik skalieren</translation>
    </message>
    <message>
        <source>Scale Marked Drawing Parts</source>
        <translation>Markierte Zeichnungsteile skalieren</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Skaliert die Ebenengrafik</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary info-tab visible?</source>
        <translation>Registerkarte Zusatzinfo sichtbar?</translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Bereichslayouts</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alle&amp;s markieren</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>Select All &amp;Visible Rooms</source>
        <translation>Alle &amp;sichtbaren Räume markieren</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Datenbank wählen</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Nested Building Floors From Current Selection</source>
        <translation>Untergeordnete Gebäudeetagen aus aktueller Auswahl markieren</translation>
    </message>
    <message>
        <source>Select Nested Buildings From Current Selection</source>
        <translation>Untergeordnete Gebäude aus aktueller Auswahl markieren</translation>
    </message>
    <message>
        <source>Select Nested Customers From Current Selection</source>
        <translation>Untergeordnete Kunden aus aktueller Auswahl markieren</translation>
    </message>
    <message>
        <source>Select Nested Spaces From Current Selection</source>
        <translation>Untergeordnete Räume aus aktueller Auswahl markieren</translation>
    </message>
    <message>
        <source>Select Only ACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Nur AKTIVE Räume markieren (aktuelle Auswahl verkleinern)</translation>
    </message>
    <message>
        <source>Select Only INACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Nur INAKTIVE Räume markieren (aktuelle Auswahl verkleinern)</translation>
    </message>
    <message>
        <source>Select Only Rooms (Reduce Current Selection)</source>
        <translation>Nur Räume markieren (aktuelle Auswahl verkleinern)</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Ordner für die Dokumente der Kunden wählen</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Ordner für die Bilder/Fotos der Kunden wählen</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Aktuelle Periode wählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Alles markieren fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Als Standard-/verwendeten Digitizer wählen</translation>
    </message>
    <message>
        <source>Select information:</source>
        <translation>Information wählen:</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the path for Kalvoras system files.</source>
        <translation>Pfad für die Systemdateien von Kalvora wählen.</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras user files.</source>
        <translation>Pfad für die Benutzerdateien von Kalvora wählen.</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seperate Tri&amp;m Time</source>
        <translation>Trimzeit &amp;getrennt</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Serviceprofile</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Serviceebene</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Registerkarte Serviceprofil sichtbar?</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Alternativen Namen der SQL-Benutzerdatenbank festlegen</translation>
    </message>
    <message>
        <source>Set data on level while selecting a basismodel.</source>
        <translation>Daten der Ebene bei Auswahl eines Basismodells setzen.</translation>
    </message>
    <message>
        <source>Set data on level while selecting a service profile.</source>
        <translation>Daten der Ebene bei Auswahl eines Serviceprofils setzen.</translation>
    </message>
    <message>
        <source>Set digitizer buttons</source>
        <translation>Digitizer-Tasten festlegen</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Bodenart und Methoden setzen (bei neuen Ebenen)</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set/change NIR hygiene profiles.</source>
        <translation>NIR-Hygieneprofile setzen/ändern.</translation>
    </message>
    <message>
        <source>Set/change frequency profiles.</source>
        <translation>Frequenzprofile setzen/ändern.</translation>
    </message>
    <message>
        <source>Set/change furnish level</source>
        <translation>Möblierungsgrad setzen/ändern</translation>
    </message>
    <message>
        <source>Set/change hygienic roomtype.</source>
        <translation>Hygienischen Raumtyp setzen/ändern.</translation>
    </message>
    <message>
        <source>Set/change name.</source>
        <translation>Namen setzen/ändern.</translation>
    </message>
    <message>
        <source>Set/change parameter values.</source>
        <translation>Parameterwerte setzen/ändern.</translation>
    </message>
    <message>
        <source>Set/change programcodes.</source>
        <translation>Programmcodes setzen/ändern.</translation>
    </message>
    <message>
        <source>Set/change quality profile.</source>
        <translation>Qualitätsprofil setzen/ändern.</translation>
    </message>
    <message>
        <source>Set/change serviceprofile id.</source>
        <translation>Serviceprofil-ID setzen/ändern.</translation>
    </message>
    <message>
        <source>Set/change shortname.</source>
        <translation>Kurznamen setzen/ändern.</translation>
    </message>
    <message>
        <source>Set/change window parameter values.</source>
        <translation>Fensterparameterwerte setzen/ändern.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings, User related</source>
        <translation>Einstellungen, benutzerbezogen</translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>&amp;Text auf Symbolschaltflächen anzeigen</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Sollen Ebenen mit dem Arbeitsstatus "Neu" diesen Status behalten?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Info Icons</source>
        <translation>Infosymbole anzeigen</translation>
    </message>
    <message>
        <source>Show Level Icons</source>
        <translation>Ebenensymbole anzeigen</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Related Images</source>
        <translation>Zugehörige Bilder anzeigen</translation>
    </message>
    <message>
        <source>Show Text As</source>
        <translation>Text anzeigen als</translation>
    </message>
    <message>
        <source>Show Time/&amp;Costs As</source>
        <translation>Zeit/&amp;Kosten anzeigen als</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation>Zeit/Kosten anzeigen als</translation>
    </message>
    <message>
        <source>Show Workstate Icons</source>
        <translation>Arbeitsstatussymbole anzeigen</translation>
    </message>
    <message>
        <source>Show a 'null char', if value is zero.</source>
        <translation>Ein 'Nullzeichen' anzeigen, wenn der Wert null ist.</translation>
    </message>
    <message>
        <source>Show a warning symbol on customer options icon</source>
        <translation>Warnsymbol auf dem Kundenoptionen-Symbol anzeigen</translation>
    </message>
    <message>
        <source>Show all grids</source>
        <translation>Alle Raster anzeigen</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid_x</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Show guidelines</source>
        <translation>Hilfslinien anzeigen</translation>
    </message>
    <message>
        <source>Show hints in listview.</source>
        <translation>Hinweise in der Listenansicht anzeigen.</translation>
    </message>
    <message>
        <source>Show hours, even if it's value is zero.</source>
        <translation>Stunden auch bei Wert null anzeigen.</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Neueste Versionshistorie anzeigen ...</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Nicht bemalte Raster anzeigen</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show painted grids</source>
        <translation>Bemalte Raster anzeigen</translation>
    </message>
    <message>
        <source>Show popup warning</source>
        <translation>Popup-Warnung anzeigen</translation>
    </message>
    <message>
        <source>Show revision</source>
        <translation>Versionshistorie anzeigen</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show warning by flashing customer options icon</source>
        <translation>Warnung durch Blinken des Kundenoptionen-Symbols anzeigen</translation>
    </message>
    <message>
        <source>Show x and y axis</source>
        <translation>x- und y-Achse anzeigen</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>Angezeigte Trim&amp;runden</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutting Down...</source>
        <translation>Wird beendet...</translation>
    </message>
    <message>
        <source>Sight cursor</source>
        <translation>Visiercursor</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Einfache zeitbasierte Daten</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1 pt</source>
        <translation>Größe %1 pt</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Alle Objekte löschen</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>An Hilfslinien ausrichten</translation>
    </message>
    <message>
        <source>Some of the connections between the customer and the key figures are missing!</source>
        <translation>Einige Verbindungen zwischen dem Kunden und den Kennzahlen fehlen!</translation>
    </message>
    <message>
        <source>Some settings needed for calulating customer are missing.</source>
        <translation>Einige zur Berechnung des Kunden nötige Einstellungen fehlen.</translation>
    </message>
    <message>
        <source>Sort by &amp;Index</source>
        <translation>Nach &amp;Index sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Nach &amp;Name sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;Number</source>
        <translation>Nach N&amp;ummer sortieren</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>Space Part</source>
        <translation>Raumteil</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>Sp&amp;anisch</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Grundreinigungsarbeit</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Quadratischer Cursor</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Standardeinstellung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Startstunde: %1&#13;Endstunde: %2</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status for shown data</source>
        <translation>Status der angezeigten Daten</translation>
    </message>
    <message>
        <source>Status&amp;bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Status...........</source>
        <translation>Status...........</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>Die Zeichenfolgenliste erlaubt keine Duplikate</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest recalculate while changing customer options</source>
        <translation>Neuberechnung beim Ändern von Kundenoptionen vorschlagen</translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Summendetails, eigene</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Summendetails, gesamt</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Vorarbeiter</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Zusatzzeit</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol layers</source>
        <translation>Symbolebenen</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Symbols And Characters</source>
        <translation>Symbole und Zeichen</translation>
    </message>
    <message>
        <source>Symbols And Characters.........</source>
        <translation>Symbole und Zeichen.........</translation>
    </message>
    <message>
        <source>Sync data with external source ...</source>
        <translation>Daten mit externer Quelle synchronisieren ...</translation>
    </message>
    <message>
        <source>Syncronization Settings</source>
        <translation>Synchronisierungseinstellungen</translation>
    </message>
    <message>
        <source>Syncronization method</source>
        <translation>Synchronisierungsmethode</translation>
    </message>
    <message>
        <source>Syncronize Settings</source>
        <translation>Einstellungen synchronisieren</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System &amp; Database Options</source>
        <translation>System &amp; Datenbankoptionen</translation>
    </message>
    <message>
        <source>System &amp;Information ...</source>
        <translation>Systeminf&amp;ormationen ...</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Systeminformationen...</translation>
    </message>
    <message>
        <source>System Options - Digitizer Settings.......</source>
        <translation>Systemoptionen - Digitizer-Einstellungen.......</translation>
    </message>
    <message>
        <source>System Options - Other.........</source>
        <translation>Systemoptionen - Sonstiges.........</translation>
    </message>
    <message>
        <source>System Options.........</source>
        <translation>Systemoptionen.........</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Systemeinstellungen:</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System files</source>
        <translation>Systemdateien</translation>
    </message>
    <message>
        <source>System files location</source>
        <translation>Speicherort der Systemdateien</translation>
    </message>
    <message>
        <source>System files location:</source>
        <translation>Speicherort der Systemdateien:</translation>
    </message>
    <message>
        <source>System files path information</source>
        <translation>Informationen zum Systemdateipfad</translation>
    </message>
    <message>
        <source>System options</source>
        <translation>Systemoptionen</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>Zeittab&amp;elle ...</translation>
    </message>
    <message>
        <source>T1:  Secondary info tab</source>
        <translation>T1:  Registerkarte Zusatzinfo</translation>
    </message>
    <message>
        <source>T2:  Floor info tab</source>
        <translation>T2:  Registerkarte Bodeninfo</translation>
    </message>
    <message>
        <source>T3:  Service profile tab</source>
        <translation>T3:  Registerkarte Serviceprofil</translation>
    </message>
    <message>
        <source>T4:  Adresses tab</source>
        <translation>T4:  Registerkarte Adressen</translation>
    </message>
    <message>
        <source>T5:  Contacts tab</source>
        <translation>T5:  Registerkarte Kontakte</translation>
    </message>
    <message>
        <source>T6:  Notes tab</source>
        <translation>T6:  Registerkarte Notizen</translation>
    </message>
    <message>
        <source>Task based cost data</source>
        <translation>Aufgabenbasierte Kostendaten</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Aufgabenbasierte Zeitdaten</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Template files location:</source>
        <translation>Speicherort der Vorlagendateien:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Functions (&amp;QX)</source>
        <translation>Testfunktionen (&amp;QX)</translation>
    </message>
    <message>
        <source>Test Functions 2023</source>
        <translation>Testfunktionen 2023</translation>
    </message>
    <message>
        <source>Test Funktions (QX OLD)</source>
        <translation>Testfunktionen (QX ALT)</translation>
    </message>
    <message>
        <source>Test ZVR Cloud</source>
        <translation>ZVR Cloud testen</translation>
    </message>
    <message>
        <source>Test area</source>
        <translation>Testbereich</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Textlayout</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texts Grouped</source>
        <translation>Texte gruppiert</translation>
    </message>
    <message>
        <source>Texts and sorting</source>
        <translation>Texte und Sortierung</translation>
    </message>
    <message>
        <source>Texts and sorting.........</source>
        <translation>Texte und Sortierung.........</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Texte, lang</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Texte, teilweise kurz</translation>
    </message>
    <message>
        <source>Texts. short</source>
        <translation>Texte. kurz</translation>
    </message>
    <message>
        <source>The "quick guide" file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Die Datei der "Kurzanleitung" fehlt.&#13;
&#13;
Bitte wenden Sie sich an Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The Customer Database Do NOT exist&#13;
Please Select Another&#13;
&#13;
Database: %1</source>
        <translation>Die Kundendatenbank existiert NICHT&#13;
Bitte eine andere wählen&#13;
&#13;
Datenbank: %1</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>Die Hilfefunktionen sind im Programm noch nicht implementiert&#13;
Bitte verwenden Sie das Handbuch aus dem Hauptmenü [Hilfe] -&gt; [Handbuch...]</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation>Die Änderung kann nicht rückgängig gemacht werden, während Daten gespeichert werden.&#13;
Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>The code of the day was incorrect</source>
        <translation>Der Tagescode war falsch</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>Die Verbindung zur Benutzerdatenbank wurde geändert.&#13;
Das Programm muss neu gestartet werden...</translation>
    </message>
    <message>
        <source>The current time</source>
        <translation>Die aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>The current user have DO NOT have access to key figures.
&#13;This include details about time and costs.
&#13;Therefore these data are not visible.</source>
        <translation>Der aktuelle Benutzer hat KEINEN Zugriff auf Kennzahlen.
&#13;Dazu gehören Details zu Zeit und Kosten.
&#13;Deshalb sind diese Daten nicht sichtbar.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation>Das Element existiert bereits.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>Der Fehler kann auftreten, wenn der Besitzer eines Objekts gelöscht wird.</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>Der Index ist nicht eindeutig.&#13;
Bitte einen anderen wählen, um die Daten zu speichern.</translation>
    </message>
    <message>
        <source>The manual file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Die Handbuchdatei fehlt.&#13;
&#13;
Bitte wenden Sie sich an Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The number of used backup sets. While using the Database Repair Tool, starting it, will create a backup of the selected database. Depending on the amount selected here, the system will create a new or overwrite a allready created backup set.</source>
        <translation>Die Anzahl der verwendeten Sicherungssätze. Beim Start des Datenbank-Reparaturwerkzeugs wird eine Sicherung der ausgewählten Datenbank erstellt. Je nach hier gewählter Anzahl legt das System einen neuen Satz an oder überschreibt einen bestehenden.</translation>
    </message>
    <message>
        <source>The online help file is not jet implemented!
&#13;
&#13;Press the OK button to show the manual instead.</source>
        <translation>Die Online-Hilfe ist noch nicht implementiert!
&#13;
&#13;Klicken Sie auf OK, um stattdessen das Handbuch anzuzeigen.</translation>
    </message>
    <message>
        <source>The owner of the deleted objects is gone.</source>
        <translation>Der Besitzer der gelöschten Objekte existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>Der Pfad für die Systemdateien von Kalvora. In manchen Versionen derselbe wie der Programmpfad. Um Probleme unter Windows Vista und 7 zu vermeiden, kann er in einem anderen Verzeichnis liegen.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>Der Pfad für die Benutzerdateien von Kalvora.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation>Der zuvor gewählte Ordner EXISTIERT NICHT MEHR!&#13;
( # )</translation>
    </message>
    <message>
        <source>The program have to be shut down for language change.</source>
        <translation>Für den Sprachwechsel muss das Programm beendet werden.</translation>
    </message>
    <message>
        <source>The program is already running.&#13;
It is only possible to run the program in one instance.</source>
        <translation>Das Programm läuft bereits.&#13;
Es kann nur eine Instanz des Programms ausgeführt werden.</translation>
    </message>
    <message>
        <source>The remote-support client "%1" is not used: it must be an executable file that only its owner can change.</source>
        <translation>Der Fernwartungsclient "%1" wird nicht verwendet: Er muss eine ausführbare Datei sein, die nur ihr Besitzer ändern kann.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected level have no customer connection.&#13;
Possibly because the data is importet from an old importfile&#13;
(from an earlier version of Kalvora).&#13;
&#13;
Please create a customer, and drag the building(s) onto it.&#13;
Then it will be possible to change the customer settings.</source>
        <translation>Die ausgewählte Ebene ist mit keinem Kunden verbunden.&#13;
Möglicherweise wurden die Daten aus einer alten Importdatei importiert&#13;
(aus einer früheren Version von Kalvora).&#13;
&#13;
Legen Sie einen Kunden an und ziehen Sie das Gebäude bzw. die Gebäude darauf.&#13;
Dann können die Kundeneinstellungen geändert werden.</translation>
    </message>
    <message>
        <source>The user database has no users.&#13;
Please get today's code from Brinlow.&#13;
&#13;
Support number: %1</source>
        <translation>Die Benutzerdatenbank enthält keine Benutzer.&#13;
Bitte den Tagescode bei Brinlow erfragen.&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation>Der Benutzerindex existiert bereits!</translation>
    </message>
    <message>
        <source>The version is discontinued.&#13;
&#13;
This version of Kalvora is no longer available for download.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>Die Version wird nicht mehr angeboten.&#13;
&#13;
Diese Version von Kalvora kann nicht mehr heruntergeladen werden.&#13;
&#13;
Bitte wenden Sie sich an Brinlow.</translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Eine neue Version des Programms steht zum Herunterladen bereit!</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation>Beim Löschen der aktuellen Ebene&#13;
scheint es Probleme zu geben!</translation>
    </message>
    <message>
        <source>This customer needs to be recalculated.</source>
        <translation>Dieser Kunde muss neu berechnet werden.</translation>
    </message>
    <message>
        <source>This entered password is not correct.  Please try again.</source>
        <translation>Das eingegebene Kennwort ist falsch.  Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>This feature is not implementet, yet !</source>
        <translation>Diese Funktion ist noch nicht implementiert !</translation>
    </message>
    <message>
        <source>This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed.</source>
        <translation>Diese Funktion schaltet die automatische Neuberechnung aus, wenn eine oder mehrere Rauminformationen geändert werden. Sie richtet sich an Benutzer in Netzwerken mit sehr begrenzter Bandbreite und Geschwindigkeit.</translation>
    </message>
    <message>
        <source>This function updates all the system definded reports.
&#13;If you have changed some of the original system reports, these may be changed back to their original form.
&#13;To prevent this in the future, make a copy of the original systym report and place the backup in the user folder.
&#13;Make the changes to this copy and use it when required.
&#13;Do you still want to continue with the update of the system reports?</source>
        <translation>Diese Funktion aktualisiert alle systemdefinierten Berichte.
&#13;Wenn Sie Originalberichte des Systems geändert haben, werden diese möglicherweise auf ihre ursprüngliche Form zurückgesetzt.
&#13;Um dies künftig zu vermeiden, kopieren Sie den Originalbericht und legen Sie die Kopie im Benutzerordner ab.
&#13;Nehmen Sie die Änderungen an dieser Kopie vor und verwenden Sie sie bei Bedarf.
&#13;Möchten Sie die Aktualisierung der Systemberichte trotzdem fortsetzen?</translation>
    </message>
    <message>
        <source>This is probably the first time you start this program,&#13;
using this user-database.&#13;
If this is correct the user-id and password is probably&#13;
&#13;
User-ID: 9999&#13;
Password: %1</source>
        <translation>Sie starten dieses Programm vermutlich zum ersten Mal&#13;
mit dieser Benutzerdatenbank.&#13;
Wenn das zutrifft, lauten Benutzer-ID und Kennwort vermutlich&#13;
&#13;
Benutzer-ID: 9999&#13;
Kennwort: %1</translation>
    </message>
    <message>
        <source>This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora.</source>
        <translation>Diese Option stellt alle Eigenschaften der Fensterreinigung optimal für diese Tätigkeiten ein. Nur aktivieren, wenn Fensterreinigung die Hauptverwendung von Kalvora ist.</translation>
    </message>
    <message>
        <source>This should not be possible  (%1)</source>
        <translation>Das sollte nicht möglich sein  (%1)</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Gründlich</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Boden gründlich</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Boden und Inventar gründlich</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Boden oder Inventar gründlich</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Boden oder Inventar gründlich, getrennt</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventar gründlich</translation>
    </message>
    <message>
        <source>Thorough inventory, light floor</source>
        <translation>Gründliches Inventar, leichter Boden</translation>
    </message>
    <message>
        <source>Thorough inventory, no floor</source>
        <translation>Gründliches Inventar, kein Boden</translation>
    </message>
    <message>
        <source>Thorough inventory, thorough floor</source>
        <translation>Gründliches Inventar, gründlicher Boden</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Gründlich</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Zeittabelle</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Time per 2 weeks</source>
        <translation>Zeit pro 2 Wochen</translation>
    </message>
    <message>
        <source>Time per 3 weeks</source>
        <translation>Zeit pro 3 Wochen</translation>
    </message>
    <message>
        <source>Time per 4 weeks</source>
        <translation>Zeit pro 4 Wochen</translation>
    </message>
    <message>
        <source>Time per clean.day</source>
        <translation>Zeit pro Reinig.tag</translation>
    </message>
    <message>
        <source>Time per cleaningday</source>
        <translation>Zeit pro Reinigungstag</translation>
    </message>
    <message>
        <source>Time per half year</source>
        <translation>Zeit pro Halbjahr</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Zeit pro Monat</translation>
    </message>
    <message>
        <source>Time per period</source>
        <translation>Zeit pro Periode</translation>
    </message>
    <message>
        <source>Time per quarter year</source>
        <translation>Zeit pro Quartal</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Zeit pro Woche</translation>
    </message>
    <message>
        <source>Time per year</source>
        <translation>Zeit pro Jahr</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;2 Weeks</source>
        <translation>Zeit/Kosten pro &amp;2 Wochen</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;3 Weeks</source>
        <translation>Zeit/Kosten pro &amp;3 Wochen</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;4 Weeks</source>
        <translation>Zeit/Kosten pro &amp;4 Wochen</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Half Year</source>
        <translation>Zeit/Kosten pro &amp;Halbjahr</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Month</source>
        <translation>Zeit/Kosten pro &amp;Monat</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Period</source>
        <translation>Zeit/Kosten pro P&amp;eriode</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Quarter Year</source>
        <translation>Zeit/Kosten pro &amp;Quartal</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Week</source>
        <translation>Zeit/Kosten pro &amp;Woche</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Year</source>
        <translation>Zeit/Kosten pro &amp;Jahr</translation>
    </message>
    <message>
        <source>Time/costs per 2 weeks</source>
        <translation>Zeit/Kosten pro 2 Wochen</translation>
    </message>
    <message>
        <source>Time/costs per 3 weeks</source>
        <translation>Zeit/Kosten pro 3 Wochen</translation>
    </message>
    <message>
        <source>Time/costs per 4 weeks</source>
        <translation>Zeit/Kosten pro 4 Wochen</translation>
    </message>
    <message>
        <source>Time/costs per half year</source>
        <translation>Zeit/Kosten pro Halbjahr</translation>
    </message>
    <message>
        <source>Time/costs per month</source>
        <translation>Zeit/Kosten pro Monat</translation>
    </message>
    <message>
        <source>Time/costs per period</source>
        <translation>Zeit/Kosten pro Periode</translation>
    </message>
    <message>
        <source>Time/costs per quarter year</source>
        <translation>Zeit/Kosten pro Quartal</translation>
    </message>
    <message>
        <source>Time/costs per week</source>
        <translation>Zeit/Kosten pro Woche</translation>
    </message>
    <message>
        <source>Time/costs per year</source>
        <translation>Zeit/Kosten pro Jahr</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Behaviour.........</source>
        <translation>Zeitgeberverhalten.........</translation>
    </message>
    <message>
        <source>Timer behaviour</source>
        <translation>Zeitgeberverhalten</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Tipps.........</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To room:</source>
        <translation>In Raum:</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Tagescode</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Rooms</source>
        <translation>Transparente Räume</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree text sorting (%1)</source>
        <translation>Sortierung der Baumtexte (%1)</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Trimbasierte Zeitdaten</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn OFF automatic recalculation</source>
        <translation>Automatische Neuberechnung AUSSCHALTEN</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Art des Zeichnungscursors</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>BENUTZER-ID EXISTIERT NICHT.&#13;
Bitte eine andere wählen....</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nach %1 nicht möglich</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>Eindeutige ID</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Einheitensystem</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update Marked Area And Circumference Fields (from Drawing Data)</source>
        <translation>Markierte Flächen- und Umfangsfelder aktualisieren (aus Zeichnungsdaten)</translation>
    </message>
    <message>
        <source>Update Marked Area Fields (from Drawing Data)</source>
        <translation>Markierte Flächenfelder aktualisieren (aus Zeichnungsdaten)</translation>
    </message>
    <message>
        <source>Update Marked Circumference Field (from Drawing Data)</source>
        <translation>Markiertes Umfangsfeld aktualisieren (aus Zeichnungsdaten)</translation>
    </message>
    <message>
        <source>Update System&amp;reports</source>
        <translation>Systemberichte &amp;aktualisieren</translation>
    </message>
    <message>
        <source>Update has been downloaded.&#13;
&#13;
Do you want to update now?&#13;
&#13;
Remember that the program is currently installed on&#13;
%1</source>
        <translation>Die Aktualisierung wurde heruntergeladen.&#13;
&#13;
Jetzt aktualisieren?&#13;
&#13;
Denken Sie daran, dass das Programm derzeit installiert ist in&#13;
%1</translation>
    </message>
    <message>
        <source>Update history:</source>
        <translation>Aktualisierungsverlauf:</translation>
    </message>
    <message>
        <source>Update system reports ?</source>
        <translation>Systemberichte aktualisieren ?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 wird aktualisiert</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Aktualisierung abgeschlossen...</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Use "%1" as the remote-support client from now on?</source>
        <translation>"%1" ab jetzt als Fernwartungsclient verwenden?</translation>
    </message>
    <message>
        <source>Use defined ISO-code names</source>
        <translation>Definierte Namen der ISO-Codes verwenden</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Definierte Namen der Symbolebenen verwenden</translation>
    </message>
    <message>
        <source>Use the alternative contact names</source>
        <translation>Alternative Kontaktnamen verwenden</translation>
    </message>
    <message>
        <source>Use the alternative furnish level texts</source>
        <translation>Alternative Texte für den Möblierungsgrad verwenden</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Nutzung:  verwendete Ebenen</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Verwendeter Kalender</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Benutzerdefiniert %1</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>Benutzer-ID:</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Benutzerinfo</translation>
    </message>
    <message>
        <source>User O&amp;ptions ...</source>
        <translation>Benutzer&amp;optionen ...</translation>
    </message>
    <message>
        <source>User based options</source>
        <translation>Benutzerbezogene Optionen</translation>
    </message>
    <message>
        <source>User files</source>
        <translation>Benutzerdateien</translation>
    </message>
    <message>
        <source>User files location</source>
        <translation>Speicherort der Benutzerdateien</translation>
    </message>
    <message>
        <source>User files location:</source>
        <translation>Speicherort der Benutzerdateien:</translation>
    </message>
    <message>
        <source>User files path information</source>
        <translation>Informationen zum Benutzerdateipfad</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Benutzerindex:</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>Der Benutzer DARF Daten NICHT ändern</translation>
    </message>
    <message>
        <source>User is already on-line, please try another...&#13;
&#13;
Do you want to start operation 'Find lazy users' ?</source>
        <translation>Der Benutzer ist bereits angemeldet, bitte einen anderen versuchen...&#13;
&#13;
Möchten Sie die Funktion 'Inaktive Benutzer suchen' starten ?</translation>
    </message>
    <message>
        <source>User number</source>
        <translation>Benutzernummer</translation>
    </message>
    <message>
        <source>User selection</source>
        <translation>Benutzerauswahl</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validieren</translation>
    </message>
    <message>
        <source>Valider (og underliggende)</source>
        <translation>Validieren (und untergeordnete)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility Time</source>
        <translation>Anzeigezeit</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Sichtbare DXF-&amp;Grafik</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Sichtbare Grafiken/Bilder</translation>
    </message>
    <message>
        <source>Visible Room Comments/Notes</source>
        <translation>Sichtbare Raumkommentare/Notizen</translation>
    </message>
    <message>
        <source>Visible Room Symbols</source>
        <translation>Sichtbare Raumsymbole</translation>
    </message>
    <message>
        <source>Visible Room Texts</source>
        <translation>Sichtbare Raumtexte</translation>
    </message>
    <message>
        <source>Visible Weekplanning info</source>
        <translation>Sichtbare Wochenplanungsinfo</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>F.R.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning! (Can't save yet)</source>
        <translation>Warnung! (Speichern noch nicht möglich)</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Warnings.........</source>
        <translation>Warnungen.........</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Wochenplanung</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Welche Ebenen sollen beim Anlegen von Elementen verfügbar sein?</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>Beim Verbinden eines neuen Objekts mit Objektdetails...</translation>
    </message>
    <message>
        <source>Wi&amp;ndow</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Wide (Visible properties on drawing screen)</source>
        <translation>Breit (sichtbare Eigenschaften im Zeichnungsbildschirm)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Fensterreinigung</translation>
    </message>
    <message>
        <source>Window cleaning calculation.</source>
        <translation>Berechnung der Fensterreinigung.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Priorität der Fensterreinigung</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Work Planning:</source>
        <translation>Arbeitsplanung:</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Arbeitspläne</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>Arbeits&amp;pläne</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Arbeitsfläche, #</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Arbeitsplanbezogene Kosten</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Start- und Endzeit der Arbeitspläne</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Arbeitsstatus</translation>
    </message>
    <message>
        <source>Workstate Overrules Info</source>
        <translation>Arbeitsstatus hat Vorrang vor Info</translation>
    </message>
    <message>
        <source>Workstate to New</source>
        <translation>Arbeitsstatus auf Neu</translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>XML-Datei in einem Verzeichnis, auf das alle Benutzer von Kalvora zugreifen können</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja für a&amp;lle</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation>Sie können Daten nur ansehen, Änderungen nicht speichern.</translation>
    </message>
    <message>
        <source>You can't execute this operation,&#13;
when you are in edit mode!</source>
        <translation>Dieser Vorgang ist nicht möglich,&#13;
solange Sie sich im Bearbeitungsmodus befinden!</translation>
    </message>
    <message>
        <source>You have a newer version of the program installed!</source>
        <translation>Sie haben eine neuere Version des Programms installiert!</translation>
    </message>
    <message>
        <source>You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.&#13;
&#13;
Do you want to recalculate now?</source>
        <translation>Sie haben soeben wichtige Kundeneinstellungen geändert. Damit die Zeit- und Kostensummen korrekt berechnet sind, muss der Kunde neu berechnet werden.&#13;
&#13;
Jetzt neu berechnen?</translation>
    </message>
    <message>
        <source>You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.&#13;
&#13;
Do you want to set these connections now?</source>
        <translation>Sie haben soeben einen Kunden angelegt. Es gibt Verbindungen, die Sie festlegen müssen, bevor Sie auf Basismodelle zugreifen und Zeit berechnen können.&#13;
&#13;
Möchten Sie diese Verbindungen jetzt festlegen?</translation>
    </message>
    <message>
        <source>You have no access rights to change level data.</source>
        <translation>Sie haben keine Zugriffsrechte zum Ändern von Ebenendaten.</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>Sie haben die neueste veröffentlichte Version des Programms installiert!</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>Sie müssen sich auf der Registerkarte "Eigenschaften" befinden, um diese Aktion auszuführen !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Suchbegriff hier eingeben]</translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[None]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Plantype %1]</source>
        <translation>[Plantyp %1]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Färöer</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Nordirland</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Schottland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>England und Wales</translation>
    </message>
    <message>
        <source>_CharDay_Friday</source>
        <translation>F</translation>
    </message>
    <message>
        <source>_CharDay_Monday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_CharDay_Saturday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Thursday</source>
        <translation>D</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>D</translation>
    </message>
    <message>
        <source>_CharDay_Wednesday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_Char_Calculation_Area</source>
        <translation>F</translation>
    </message>
    <message>
        <source>_Char_Calculation_Object</source>
        <translation>O</translation>
    </message>
    <message>
        <source>_Char_Calculation_Simple</source>
        <translation>E</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>Fre</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>Don</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>Die</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>Mit</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>So</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Alle 14 Tage</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Zwischenreinigung (periodisch 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Überholungsreinigung (periodisch 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Gründlich (schwer)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 Tage</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Zwischen</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Überholung</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Gründlich</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Zuschl.</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Fenst.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halbjährlich (2-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Alle vier Monate (3-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Vierteljährlich (4-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Zweimonatlich (6-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Jeden zweiten Tag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Zweite Periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Dritte Periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Vierte Periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Alles leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventar leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Gemischt: Inventar leicht, Boden gründlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Boden leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Boden gründlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ungleich: Inventar gründlich, Boden leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventar gründlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alles gründlich</translation>
    </message>
    <message>
        <source>_STD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>14T</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Lei</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Zwi</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Übh</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Grd</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Grd</translation>
    </message>
    <message>
        <source>_ShortID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>Jhr</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Boden: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventar: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Jeden zweiten Tag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Jedes zweite Jahr</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Jeden zweiten Monat</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Jede zweite Woche</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Jeden vierten Monat</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Jede vierte Woche</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Alle vier Jahre</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Alle fünf Jahre</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Zweimal täglich</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Zweimal im Monat</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Zweimal pro Woche</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Zweimal im Jahr</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Dreimal im Jahr</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Jeden dritten Tag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Alle drei Jahre</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Alle sechs Wochen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Jede dritte Woche</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm</source>
        <translation>(hh:)mm</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm:ss</source>
        <translation>(hh:)mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_Cmin</source>
        <translation>cmin</translation>
    </message>
    <message>
        <source>_TimeFormat_FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>_TimeFormat_Hrs</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>_TimeFormat_min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec_wo_sec</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>_WTShort_All types</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Reinig</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Masch</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Sonst. 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Sonst. 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Sonst. 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Auß</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Qual</translation>
    </message>
    <message>
        <source>_WTShort_Service</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>_WTShort_Technical</source>
        <translation>Techn</translation>
    </message>
    <message>
        <source>_WTShort_Window cleaning</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Aktiv/Inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Fläche, aktiv</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Fläche, inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Fläche, Produktion Mittel, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Fläche, Produktion Mittel, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Fläche, Produktion Mittel, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Fläche, Produktion, Durchschnitt, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Fläche, Produktion, Durchschnitt, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Fläche, Produktion, Durchschnitt, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Fläche, Produktion, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Fläche, Produktion, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Fläche, Produktion, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Fläche, Produktion, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Fläche, Produktion, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Fläche, Produktion, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Fläche, Arbeitsfläche, Durchschnitt, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Fläche, Arbeitsfläche, Durchschnitt, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Fläche, Arbeitsfläche, Durchschnitt, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Fläche, Arbeitsfläche, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Fläche, Arbeitsfläche, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Fläche, Arbeitsfläche, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Fläche, Arbeit Mittel, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Fläche, Arbeit Mittel, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Fläche, Arbeit Mittel, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Fläche, Arbeit, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Fläche, Arbeit, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Fläche, Arbeit, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Fläche, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Fläche, Differenz</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Fläche, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Fläche, netto gesamt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basisset</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Gebäudeetage-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Gebäudeetage-ID und Name</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Gebäudeetage-ID oder Nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Gebäudeetagenname</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Gebäudeetagennummer</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Gebäude-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Gebäude-ID und Name</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Gebäude-ID oder Nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Gebäudename</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Gebäudenummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. Kosten, kundenbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. Kosten, abteilungsbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. Kosten, objekt- und methodenbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. Kosten, arbeitsplanbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. Zeit, flächenbasiert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. Zeit, tägliche Frequenz in Periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. Zeit, tägliche Frequenz in Periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. Zeit, tägliche Frequenz in Periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Ber. Zeit, inkl. periodisch 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Ber. Zeit, inkl. periodisch 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Ber. Zeit, inkl. Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. Zeit, objektbasiert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. Zeit, einfach</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. Zeit, trimbasiert</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapitelkennung</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Kosten, Periode 1, Basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kosten, Periode 1, gesamt</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kosten, Periode 1, Trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kosten, Periode 2, Basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kosten, Periode 2, gesamt</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kosten, Periode 2, Trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kosten, Periode 3, Basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kosten, Periode 3, gesamt</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kosten, Periode 3, Trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Kosten, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Kosten, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Kosten, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Kundengruppen-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Kundengruppen-ID und Name</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Kundengruppenname</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Kundengruppennummer</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Kunden-ID und Name</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Kunden-ID oder Nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Kundennummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Datenbankname</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Datenbankpfad und -name</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Abteilung, Typ A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Abt. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Abteilung, Typ B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Abt. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Abteilung, Typ C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Abt. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Abteilung, Typ D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Abt. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Abteilung, Typ E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Abt. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Abteilung, Typ F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Abt. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Abteilung, Typ G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Abt. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Abteilung, Typ H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Abt. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Abteilung, Typ I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Abt. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Abteilung, Typ J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Abt. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Zeichnungsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Externe Zeichnungen</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, Decke</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Faktor, Boden</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Faktor, Inventar</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Faktor, Außenarbeit</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, Zuschlagszeit</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, Wand</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, Fenster</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Bodenmethode, normal, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Bodenmethode, normal, Methode 1, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Bodenmethode, normal, Methode 1, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Bodenmethode, normal, Methode 1, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Bodenmethode, normal, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Bodenmethode, normal, Methode 2, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Bodenmethode, normal, Methode 2, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Bodenmethode, normal, Methode 2, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Bodenmethode, periodisch 1, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Bodenmethode, periodisch 1, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Bodenmethode, periodisch 2, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Bodenmethode, periodisch 2, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Bodenmethode, Grundreinigung, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Bodenmethode, Grundreinigung, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Bodenmethode, gründlich, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Bodenmethode, gründlich, Methode 1, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Bodenmethode, gründlich, Methode 1, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Bodenmethode, gründlich, Methode 1, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Bodenmethode, gründlich, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Bodenmethode, gründlich, Methode 2, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Bodenmethode, gründlich, Methode 2, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Bodenmethode, gründlich, Methode 2, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Bodenmethode, Trim, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Bodenmethode, Trim, Methode 1, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Bodenmethode, Trim, Methode 1, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Bodenmethode, Trim, Methode 1, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Bodenmethode, Trim, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Bodenmethode, Trim, Methode 2, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Bodenmethode, Trim, Methode 2, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Bodenmethode, Trim, Methode 2, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Bodenart</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frequenzprofil, Decke</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frequenzprofil, Boden</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frequenzprofil, Inventar</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frequenzprofil, Außenarbeit</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frequenzprofil, Zuschlagszeit</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frequenzprofil, Wand</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frequenzprofil, Fenster</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Möblierungsgrad</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Gruppen A, Periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Gruppen A, Periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Gruppen A, Periode 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Gruppen B, Periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Gruppen B, Periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Gruppen B, Periode 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygieneniveau</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-Code 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-Code 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-Code 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-Code 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-Code 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-Code 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-Code, beliebig</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Anzahl Bilder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Bildverweise</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Angenommene Inspektionen</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Annahmequote</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Anzahl Inspektionen</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Unvollendete Inspektionen</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Abgelehnte Inspektionen</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Ebenentyp</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Ebenengrafik</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Ebenenbilder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Sperren/Entsperren</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Sperrstatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-Hygieneprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-Hygieneprofil, primär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-Hygieneprofil, sekundär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-Hygieneprofil, tertiär</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekte auf Ebene</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>_list_Parameter, type 1</source>
        <translation>Parameter 1</translation>
    </message>
    <message>
        <source>_list_Parameter, type 10</source>
        <translation>Parameter 10</translation>
    </message>
    <message>
        <source>_list_Parameter, type 11</source>
        <translation>Parameter 11</translation>
    </message>
    <message>
        <source>_list_Parameter, type 12</source>
        <translation>Parameter 12</translation>
    </message>
    <message>
        <source>_list_Parameter, type 13</source>
        <translation>Parameter 13</translation>
    </message>
    <message>
        <source>_list_Parameter, type 14</source>
        <translation>Parameter 14</translation>
    </message>
    <message>
        <source>_list_Parameter, type 15</source>
        <translation>Parameter 15</translation>
    </message>
    <message>
        <source>_list_Parameter, type 16</source>
        <translation>Parameter 16</translation>
    </message>
    <message>
        <source>_list_Parameter, type 17</source>
        <translation>Parameter 17</translation>
    </message>
    <message>
        <source>_list_Parameter, type 18</source>
        <translation>Parameter 18</translation>
    </message>
    <message>
        <source>_list_Parameter, type 19</source>
        <translation>Parameter 19</translation>
    </message>
    <message>
        <source>_list_Parameter, type 2</source>
        <translation>Parameter 2</translation>
    </message>
    <message>
        <source>_list_Parameter, type 20</source>
        <translation>Parameter 20</translation>
    </message>
    <message>
        <source>_list_Parameter, type 3</source>
        <translation>Parameter 3</translation>
    </message>
    <message>
        <source>_list_Parameter, type 4</source>
        <translation>Parameter 4</translation>
    </message>
    <message>
        <source>_list_Parameter, type 5</source>
        <translation>Parameter 5</translation>
    </message>
    <message>
        <source>_list_Parameter, type 6</source>
        <translation>Parameter 6</translation>
    </message>
    <message>
        <source>_list_Parameter, type 7</source>
        <translation>Parameter 7</translation>
    </message>
    <message>
        <source>_list_Parameter, type 8</source>
        <translation>Parameter 8</translation>
    </message>
    <message>
        <source>_list_Parameter, type 9</source>
        <translation>Parameter 9</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 1</source>
        <translation>Parameter 1, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parameter 10, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parameter 11, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parameter 12, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parameter 13, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parameter 14, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parameter 15, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parameter 16, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parameter 17, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parameter 18, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parameter 19, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parameter 2, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parameter 20, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parameter 3, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parameter 4, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parameter 5, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parameter 6, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parameter 7, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parameter 8, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parameter 9, Text</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Alt. Programmcode, Periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. Programmcode, Periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. Programmcode, Periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programmcode, Periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programmcode, Periode 1, Text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programmcode, Periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programmcode, Periode 2, Text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programmcode, Periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programmcode, Periode 3, Text</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Qualitätsprofil</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Vorarbeiter</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Vorarbeiter, Periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Vorarbeiter, Periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Vorarbeiter, Periode 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primäres Team, Periode 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primäres Team, Periode 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primäres Team, Periode 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primäres Team, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primäres Team, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primäres Team, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Teams, Periode 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Teams, Periode 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Teams, Periode 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Zeit, Periode 1, Basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Zeit, Periode 1, gesamt</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Zeit, Periode 1, Trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Zeit, Periode 2, Basis</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Zeit, Periode 2, gesamt</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Zeit, Periode 2, Trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Zeit, Periode 3, Basis</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Zeit, Periode 3, gesamt</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Zeit, Periode 3, Trim</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Zeit, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Zeit, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Zeit, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Nicht zugewiesene Arbeit, Periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Nicht zugewiesene Arbeit, Periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Nicht zugewiesene Arbeit, Periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Eindeutige ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>FP Basismodell</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>FP Anzahl</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>FP Fläche</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>FP Umfang</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>FP große Scheiben</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>FP Länge</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>FP normale Scheiben</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>FP Parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>FP Parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>FP Parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>FP Parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>FP Parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>FP Parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>FP Parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>FP Parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>FP Parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>FP Parameter 1, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>FP Parameter 2, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>FP Parameter 3, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>FP Parameter 4, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>FP Parameter 5, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>FP Parameter 6, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>FP Parameter 7, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>FP Parameter 8, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>FP Parameter 9, Text</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>FP kleine Scheiben</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>FP Breite</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Wandanteil</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Wandfläche</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Fensteranteil</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbeitsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primärer Arbeitsplan, Periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primärer Arbeitsplan, Periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primärer Arbeitsplan, Periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primärer Arbeitsplan, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primärer Arbeitsplan, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primärer Arbeitsplan, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbeitspläne, Periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbeitspläne, Periode 1, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbeitspläne, Periode 1, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbeitspläne, Periode 1, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbeitspläne, Periode 1, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbeitspläne, Periode 1, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbeitspläne, Periode 1, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbeitspläne, Periode 1, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbeitspläne, Periode 1, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbeitspläne, Periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbeitspläne, Periode 2, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbeitspläne, Periode 2, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbeitspläne, Periode 2, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbeitspläne, Periode 2, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbeitspläne, Periode 2, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbeitspläne, Periode 2, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbeitspläne, Periode 2, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbeitspläne, Periode 2, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbeitspläne, Periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbeitspläne, Periode 3, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbeitspläne, Periode 3, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbeitspläne, Periode 3, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbeitspläne, Periode 3, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbeitspläne, Periode 3, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbeitspläne, Periode 3, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbeitspläne, Periode 3, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbeitspläne, Periode 3, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbeitspläne, Per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbeitspläne, Per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbeitspläne, Per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbeitspläne, Per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbeitspläne, Per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbeitspläne, Per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbeitspläne, Per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbeitspläne, Per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbeitspläne, Per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbeitspläne, Per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbeitspläne, Per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbeitspläne, Per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbeitspläne, Per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbeitspläne, Per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbeitspläne, Per. 3/PT4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and its connected elements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:s</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>the quick search profile buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to either disc or</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
