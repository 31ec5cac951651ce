<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [PT-Abhängigkeit(*)]</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (plantypunabhängig)</translation>
    </message>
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
        <source> [%1 items selected]</source>
        <translation> [%1 Elemente ausgewählt]</translation>
    </message>
    <message>
        <source>"No work" days</source>
        <translation>Tage "Keine Arbeit"</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation>% Zeitunterschied zwischen Möblierungsebenen.</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/Sek.)</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, Periode %2</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 Summen %3 %4</translation>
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
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation type="unfinished"></translation>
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
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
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
        <source>&amp;Files</source>
        <translation>&amp;Dateien</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Drucken ...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Periode %1'</translation>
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
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 Wochen</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation type="unfinished"></translation>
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
        <translation>&lt;&lt; Keine Verknüpfung &gt;&gt;</translation>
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
        <source>ALL PERIODS (1-3) - Assign Selected Freqs. to "All Periods"</source>
        <translation>ALLE PERIODEN (1-3) - Ausgewählte Freq. "Allen Perioden" zuweisen</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation>AQL</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Annahmebereich</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Area</source>
        <translation>Aktive Fläche</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Aktive Räume</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Methoden zu mehreren ausgewählten Objekten hinzufügen</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Risikopunkte hinzufügen</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Methoden zu mehreren ausgewählten Objekten hinzufügen</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Zusatzanforderung</translation>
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
        <translation>Alle verfügbaren</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>Alle Ebenen?</translation>
    </message>
    <message>
        <source>All selected customers</source>
        <translation>Alle ausgewählten Kunden</translation>
    </message>
    <message>
        <source>All selected levels</source>
        <translation>Alle ausgewählten Ebenen</translation>
    </message>
    <message>
        <source>Alt P3</source>
        <translation>Alt. P3</translation>
    </message>
    <message>
        <source>Alt. P1</source>
        <translation>Alt. P1</translation>
    </message>
    <message>
        <source>Alt. P2</source>
        <translation>Alt. P2</translation>
    </message>
    <message>
        <source>Alt. programcodes, Period %1</source>
        <translation>Alt. Programmcodes, Periode %1</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation>Alternative Programme Periode 1</translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation>Alternative Programme Periode 2</translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation>Alternative Programme Periode 3</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Alternativer Programmcode, Periode %1</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Anzahl Tage</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Korrektur auf folgende Angaben anwenden</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation>Möchten Sie die ausgewählten Frequenzen wirklich&#13;
in alle anderen Frequenzprofile kopieren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation>Möchten Sie die ausgewählten Zeitdaten wirklich&#13;
in alle anderen Zeitspalten kopieren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation>Möchten Sie wirklich alle ausgewählten&#13;
Frequenzen löschen und auf den Wert 0 zurücksetzen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation>Möchten Sie wirklich alle ausgewählten&#13;
Zeit- und/oder Kostenfelder löschen und auf den Wert 0 zurücksetzen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Möchten Sie dieses Periodenprofil wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Möchten Sie diesen Kalender wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Möchten Sie die Arbeitstage des angezeigten Jahres wirklich auf die Kalendertage zurücksetzen?</translation>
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
        <translation>Möchten Sie die Arbeitsart-Verknüpfung aller ausgewählten Methoden wirklich ändern?</translation>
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
        <source>Area (%1)</source>
        <translation>Fläche (%1)</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Flächenbasiert</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Flächenbasierte Berechnungsdaten, Min./m²</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Flächenansicht</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area-/Simple Calc.</source>
        <translation>Flächen-/einf. Berechn.</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Flächenbasierte Datendarstellung.</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Bei ungültiger Verknüpfung nachfragen</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation>Hygienischen Raumtyp zuweisen:</translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation>NIR-Profil zuweisen:</translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation>Raumgruppe zuweisen:</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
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
        <translation>Höchstens %1 Einträge können markiert werden.</translation>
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
        <translation>Autoinspektion</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Standardwert der Anforderung automatisch eintragen, wenn die Inspektion des Raums abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Automatic generate a name for selected period profile.</source>
        <translation>Automatisch einen Namen für das ausgewählte Periodenprofil erzeugen.</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Durchschnittliche tägliche Kosten</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Durchschnittliche tägliche Zeit</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Durchschnittliche tägliche Arbeitsfläche</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Basisset</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Basissets</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Basismodelle</translation>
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
        <source>Basismodel conversion file:</source>
        <translation>Basismodell-Konvertierungsdatei:</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation>Basismodelle</translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation>Basismodelle neu berechnet.</translation>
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
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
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
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Alle Elemente (Inventar, Wand usw.) als flächenbasierte Elemente berechnen (größere Fläche = mehr Zeit)</translation>
    </message>
    <message>
        <source>Calculate objects as area-based time</source>
        <translation>Objekte als flächenbasierte Zeit berechnen</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Berechnungsdaten</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Berechnungsoptionen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Kalendertage</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cei.</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Cei.1</source>
        <translation>Deck.1</translation>
    </message>
    <message>
        <source>Cei.2</source>
        <translation>Deck.2</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation>Deckenset</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Deckenmethode</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Deckentypen &amp; Methoden, einschließlich deckengebundenem Inventar</translation>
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
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Arbeitsart ändern (bei ausgewählten Methoden)</translation>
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
        <source>Change incorrect programcodes?</source>
        <translation>Falsche Programmcodes berichtigen?</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the calendar year.</source>
        <translation>Kalenderjahr wechseln.</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Zeitformat wechseln (in den Benutzereinstellungen änderbar)</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Ändern in ID</translation>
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
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Das Ändern der Infos betrifft alle kundenbezogenen Ebenen!&#13;
Ist das richtig?</translation>
    </message>
    <message>
        <source>Checkmark(s)</source>
        <translation>Häkchen</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation>Für die Annahme erforderliche Häkchen.</translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation>Häkchen</translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation type="unfinished"></translation>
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
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation>Umfangbasiert</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>Cleaning Areal</source>
        <translation>Reinigungsfläche</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Reinigungstechnischer Zuschlag in Prozent</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation>Alle ausgewählten leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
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
        <source>Comment/Link</source>
        <translation>Kommentar/Link</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Kommentar/Notiz</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Convert From File</source>
        <translation>Aus Datei konvertieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Object Details From Another Basismodel</source>
        <translation>Objektdetails aus einem anderen Basismodell kopieren</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Objektdetails aus diesem Basismodell kopieren</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Objektdetails des ausgewählten Basismodells in alle ausgewählten Basismodelle kopieren (in dieser Ansicht).</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy following informations</source>
        <translation>Folgende Angaben kopieren</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Frequenzen kopieren</translation>
    </message>
    <message>
        <source>Copy info to the following plantype(s)</source>
        <translation>Infos in folgende Plantyp(en) kopieren</translation>
    </message>
    <message>
        <source>Copy plantype info</source>
        <translation>Plantyp-Info kopieren</translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation>Ausgewählte Frequenzen in alle anderen Frequenzspalten kopieren</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation>Ausgewählte Zeitdaten in alle anderen Zeitspalten kopieren</translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation>Auswahl in Frequenzspalte kopieren</translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation>Auswahl in Zeitspalte %1 kopieren</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Das Kopieren der Plantyp-Daten betrifft alle kundenbezogenen Ebenen!&#13;
Ist das richtig?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct info on following plantype(s)</source>
        <translation>Infos in folgenden Plantyp(en) berichtigen</translation>
    </message>
    <message>
        <source>Correct service info on corrention</source>
        <translation>Serviceinfo bei Korrektur berichtigen</translation>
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
        <translation>Kosten/Durchgang</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Kosten/Jahr</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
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
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current selected customer</source>
        <translation>Aktuell ausgewählter Kunde</translation>
    </message>
    <message>
        <source>Current selected level</source>
        <translation>Aktuell ausgewählte Ebene</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Aktuelles Set:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Kunden-Korrekturzentrale</translation>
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
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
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
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Die Daten werden als m²-basierte Daten berechnet.</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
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
        <source>Default Font List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation>Standardhäkchen:</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Standardmäßig gewählter Wert:</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Löschen (Entf)</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Ungültige Verknüpfungen löschen</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Ausgewählte löschen</translation>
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
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>Beschreibung entspricht dem Programmcode</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Beschreibungen............</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Entw.-Optionen</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Optionen für Entwickler</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do NOT copy to locked levels!</source>
        <translation>NICHT in gesperrte Ebenen kopieren!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>NICHT auf gesperrte Ebenen übernehmen!</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Kategorieangaben nicht speichern.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Angaben zur Zuschlagszeit nicht speichern.</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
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
        <source>Dsr output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Instructions</source>
        <translation>Anweisungen bearbeiten</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Periodenprofil bearbeiten </translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation>Objektmethode bearbeiten</translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation>Zeit der Objektmethode bearbeiten</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Änderung der "Eingabeart" ermöglichen</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation>Probenahme bei der Inspektion eines Raums mit dieser Zusatzanforderung aktivieren.</translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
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
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unktion</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>M.G.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Faktoren</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation type="unfinished"></translation>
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
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flo.1</source>
        <translation>Bod.1</translation>
    </message>
    <message>
        <source>Flo.2</source>
        <translation>Bod.2</translation>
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
        <source>Floor Set</source>
        <translation>Bodenset</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation>Bodengebunden</translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation>Boden-Verknüpfung</translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation>Bodenfaktor</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Boden-Info</translation>
    </message>
    <message>
        <source>Floor method</source>
        <translation>Bodenmethode</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Bodenmethoden</translation>
    </message>
    <message>
        <source>Floor type (plantype independent)</source>
        <translation>Bodenart (plantypunabhängig)</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>Bodenart-ID</translation>
    </message>
    <message>
        <source>Floor types &amp; methods</source>
        <translation>Bodenarten &amp; Methoden</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Boden</translation>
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
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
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
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation>Freq.profil</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Frequenzprofile</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>Frequenz-ID %1</translation>
    </message>
    <message>
        <source>Frequency Model Connection</source>
        <translation>Frequenzmodell-Verknüpfung</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation>Frequenzprofil-Verknüpfungen</translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Frequenzprofile</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Frequenztabelle</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Frequenzaufteilung</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frequenzprofil</translation>
    </message>
    <message>
        <source>Frequency profiles</source>
        <translation>Frequenzprofile</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Frequenzprofile</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation>Von Basismodell:</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>Ab Frequenz:</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Von Plantyp</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Voll - 9</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish level (plantype independent)</source>
        <translation>Möblierungsebene (plantypunabhängig)</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation>Zeit je Möblierungsebene</translation>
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
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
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
        <source>Grids_x</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation>Gruppenelement</translation>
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
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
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
        <translation>Hilfe    </translation>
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
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>Hyg. RT</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>Hygienischer-Raumtyp-ID</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation type="unfinished"></translation>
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
        <translation>INSTA-800</translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation>INSTA-800-Qualitätsebene</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>ISO-Codes</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>ISO-Code %1</translation>
    </message>
    <message>
        <source>ISO-codes</source>
        <translation>ISO-Codes</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation>Auswirkungsart</translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation>Auswirkungsart</translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation type="unfinished"></translation>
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
        <source>Import System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation type="unfinished"></translation>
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
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation>Verunreinigungen</translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation>Verunreinigung %1</translation>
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
        <source>Inactive Area</source>
        <translation>Inaktive Fläche</translation>
    </message>
    <message>
        <source>Inactive Rooms</source>
        <translation>Inaktive Räume</translation>
    </message>
    <message>
        <source>Include area-based timedata</source>
        <translation>Flächenbasierte Zeitdaten einbeziehen</translation>
    </message>
    <message>
        <source>Include area-based timedata in calculation of basismodels total time.</source>
        <translation>Flächenbasierte Zeitdaten in die Berechnung der Gesamtzeit des Basismodells einbeziehen.</translation>
    </message>
    <message>
        <source>Include object-based timedata</source>
        <translation>Objektbasierte Zeitdaten einbeziehen</translation>
    </message>
    <message>
        <source>Include object-based timedata in calculation of basismodels total time.</source>
        <translation>Objektbasierte Zeitdaten in die Berechnung der Gesamtzeit des Basismodells einbeziehen.</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include simple time-based data</source>
        <translation>Einfache zeitbasierte Daten einbeziehen</translation>
    </message>
    <message>
        <source>Include simple time-based data in calculation of basismodels total time.</source>
        <translation>Einfache zeitbasierte Daten in die Berechnung der Gesamtzeit des Basismodells einbeziehen.</translation>
    </message>
    <message>
        <source>Include trim-based data in calculation of basismodels total time.</source>
        <translation>Trimbasierte Daten in die Berechnung der Gesamtzeit des Basismodells einbeziehen.</translation>
    </message>
    <message>
        <source>Include trim-based timedata</source>
        <translation>Trimbasierte Zeitdaten einbeziehen</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation type="unfinished"></translation>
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
        <source>Infolist Conversion</source>
        <translation>Infolisten-Konvertierung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation type="unfinished"></translation>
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
        <source>Input Range</source>
        <translation>Eingabebereich</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Eingabeart</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Eingabeart</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspizieren</translation>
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
        <source>Instruction</source>
        <translation>Anweisung</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anweisungen</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation type="unfinished"></translation>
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
        <source>Inv.</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>Inv.1</source>
        <translation>Inv.1</translation>
    </message>
    <message>
        <source>Inv.2</source>
        <translation>Inv.2</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid connection</source>
        <translation>Ungültige Verknüpfung</translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation>Inventarset</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Inventarmethode</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Inventarobjekte, Methoden, Frequenzmodelle und Frequenzen.</translation>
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
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Große Scheiben</translation>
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
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Ebenentyp</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Leicht - 1</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Linkverweise</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listview</source>
        <translation type="unfinished"></translation>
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
        <source>Loading...</source>
        <translation type="unfinished"></translation>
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
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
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
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Manuell eingegebene Zeitdaten für eine oder mehrere Möblierungsebenen.</translation>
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
        <translation>Max.</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methoden</translation>
    </message>
    <message>
        <source>Methods, Periodic 1</source>
        <translation>Methoden, periodisch 1</translation>
    </message>
    <message>
        <source>Methods, Periodic 1 (A)</source>
        <translation>Methoden, periodisch 1 (A)</translation>
    </message>
    <message>
        <source>Methods, Periodic 2</source>
        <translation>Methoden, periodisch 2</translation>
    </message>
    <message>
        <source>Methods, Periodic 2 (B)</source>
        <translation>Methoden, periodisch 2 (B)</translation>
    </message>
    <message>
        <source>Methods, Spring Cleaning</source>
        <translation>Methoden, Grundreinigung</translation>
    </message>
    <message>
        <source>Methods, Spring cleaning</source>
        <translation>Methoden, Grundreinigung</translation>
    </message>
    <message>
        <source>Methods, period %1</source>
        <translation>Methoden, Periode %1</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min./Max.</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation>Minimum bis Maximum (Buchstaben oder Zahlen)</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation>Minimum bis Maximum (Prozent oder Werte)</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Monate/Jahr</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation>Mehr als ein Basismodell ist als Empfänger des ausgewählten hygienischen Raumtyps ausgewählt.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation>Mehr als ein Basismodell ist als Empfänger des ausgewählten NIR-Profils ausgewählt.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation>Mehr als ein Basismodell ist als Empfänger der ausgewählten Raumgruppe ausgewählt.</translation>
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
        <source>Move Down</source>
        <translation type="unfinished"></translation>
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
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR (1)</source>
        <translation>NIR (1)</translation>
    </message>
    <message>
        <source>NIR (2)</source>
        <translation>NIR (2)</translation>
    </message>
    <message>
        <source>NIR (3)</source>
        <translation>NIR (3)</translation>
    </message>
    <message>
        <source>NIR / Calc.</source>
        <translation>NIR / Berechn.</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation>NIR-Hygieneprofil</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR-Hygieneprofile</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>NIR-Hygieneprofile und Raumstatusinfo</translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>NIR-Verunreinigungen</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation>NIR-Verunreinigung</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profile (Primary)</source>
        <translation>NIR-Profil (primär)</translation>
    </message>
    <message>
        <source>NIR Profile (Secondary)</source>
        <translation>NIR-Profil (sekundär)</translation>
    </message>
    <message>
        <source>NIR Profile (Tertiary)</source>
        <translation>NIR-Profil (tertiär)</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation>NIR-Risikopunkt</translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>NIR-Risikopunkte</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation>NIR-Raumstatusinformationen</translation>
    </message>
    <message>
        <source>NOT OK</source>
        <translation>NICHT OK</translation>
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
        <source>Name/Short</source>
        <translation>Name/Kurz</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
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
        <source>New Period profile</source>
        <translation>Neues Periodenprofil</translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Keine Auswirkung</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>Anzahl Fenster</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal 1</source>
        <translation>Normal 1</translation>
    </message>
    <message>
        <source>Normal 2</source>
        <translation>Normal 2</translation>
    </message>
    <message>
        <source>Normal Method</source>
        <translation>Normale Methode</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Normale Meth.</translation>
    </message>
    <message>
        <source>Normal method 1</source>
        <translation>Normale Methode 1</translation>
    </message>
    <message>
        <source>Normal method 2</source>
        <translation>Normale Methode 2</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Normale Scheiben</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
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
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Object / Method</source>
        <translation>Objekt / Methode</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Objektdetails</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object set</source>
        <translation>Objektset</translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation>Objektsets</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Objektbasierte Datendarstellung.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Objectsets</source>
        <translation>Objektsets</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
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
        <source>Operation not allowed on sorted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Arbeitsgänge mit täglichen Frequenzen werden in diesen Perioden ausgeführt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Andere Methoden</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Sonstige Arbeiten, Typ 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Sonstige Arbeiten, Typ 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Sonstige Arbeiten, Typ 3</translation>
    </message>
    <message>
        <source>Outd.</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation>Außenset</translation>
    </message>
    <message>
        <source>Outdoor Work</source>
        <translation>Außenarbeit</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Außenelementtypen &amp; Methoden</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Außenmethode</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Außenarbeit</translation>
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
        <translation>Über:</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERIOD 1 - Assign Selected Freqs. to "Period 1"</source>
        <translation>PERIODE 1 - Ausgewählte Freq. "Periode 1" zuweisen</translation>
    </message>
    <message>
        <source>PERIOD 2 - Assign Selected Freqs. to "Period 2"</source>
        <translation>PERIODE 2 - Ausgewählte Freq. "Periode 2" zuweisen</translation>
    </message>
    <message>
        <source>PERIOD 3 - Assign Selected Freqs. to "Period 3"</source>
        <translation>PERIODE 3 - Ausgewählte Freq. "Periode 3" zuweisen</translation>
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
        <source>Parameter texts and standard values</source>
        <translation>Parametertexte und Standardwerte</translation>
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
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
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
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periode %1</translation>
    </message>
    <message>
        <source>Period %1 alternative program id</source>
        <translation>Periode %1 alternative Programm-ID</translation>
    </message>
    <message>
        <source>Period %1 name</source>
        <translation>Name der Periode %1</translation>
    </message>
    <message>
        <source>Period %1 program Code</source>
        <translation>Periode %1 Programmcode</translation>
    </message>
    <message>
        <source>Period %1 program id</source>
        <translation>Periode %1 Programm-ID</translation>
    </message>
    <message>
        <source>Period - days</source>
        <translation>Periode - Tage</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periode 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Programme Periode 1</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Programme Periode 2</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periode 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Programme Periode 3</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Periodenprofil</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Periodendefinition</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Periodenlänge</translation>
    </message>
    <message>
        <source>Period profiles</source>
        <translation>Periodenprofile</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Periodisch</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periodisch 1</translation>
    </message>
    <message>
        <source>Periodic 1, Method %1</source>
        <translation>Periodisch 1, Methode %1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisch 2</translation>
    </message>
    <message>
        <source>Periodic 2, Method %1</source>
        <translation>Periodisch 2, Methode %1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Periodische Reinigung 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Periodische Reinigung 2</translation>
    </message>
    <message>
        <source>Periodic Method %1</source>
        <translation>Periodische Methode %1</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Periodische und Grundreinigungsdurchgänge pro Jahr</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning work</source>
        <translation>Periodische Arbeiten und Grundreinigung</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic/Spring Cleaning</source>
        <translation>Periodisch/Grundreinigung</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Periodisch/Grundreinigung</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Perioden</translation>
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
        <source>Persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation>Personen (z. B. Schüler, Arbeitsplätze)</translation>
    </message>
    <message>
        <source>Pgm P1</source>
        <translation>Pgm P1</translation>
    </message>
    <message>
        <source>Pgm P2</source>
        <translation>Pgm P2</translation>
    </message>
    <message>
        <source>Pgm P3</source>
        <translation>Pgm P3</translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation>Pgm.</translation>
    </message>
    <message>
        <source>Pgm. &amp;&amp; Freq.</source>
        <translation>Pgm. &amp;&amp; Freq.</translation>
    </message>
    <message>
        <source>Pgm. 1</source>
        <translation>Pgm. 1</translation>
    </message>
    <message>
        <source>Pgm. 2</source>
        <translation>Pgm. 2</translation>
    </message>
    <message>
        <source>Pgm. 3</source>
        <translation>Pgm. 3</translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Physikalische Eigenschaften</translation>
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
        <source>Plantype %1</source>
        <translation>Plantyp %1</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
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
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Strg+%1 drücken, um das Objekt zu aktivieren oder zu deaktivieren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Seitenansicht Basisset</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primär</translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>Print Basis set</source>
        <translation>Basisset drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>&amp;Seitenansicht ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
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
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production, area/hour</source>
        <translation>Leistung, Fläche/Stunde</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Leistung, Fläche/Stunde (Tagesdurchschnitt)</translation>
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
        <source>Program Info</source>
        <translation>Programm-Info</translation>
    </message>
    <message>
        <source>Program code, period %1</source>
        <translation>Programmcode, Periode %1</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Programmtext, Periode %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation>Programmcode-Beschreibung</translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation>Programmcode-Beschreibungen</translation>
    </message>
    <message>
        <source>Programcode info</source>
        <translation>Programmcode-Info</translation>
    </message>
    <message>
        <source>Programcode texts, Period %1</source>
        <translation>Programmcode-Texte, Periode %1</translation>
    </message>
    <message>
        <source>Programcodes, Period %1</source>
        <translation>Programmcodes, Periode %1</translation>
    </message>
    <message>
        <source>Programs, Period %1</source>
        <translation>Programme, Periode %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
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
        <source>Qual.</source>
        <translation>Qual.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Qual.profil</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Qualitätsprofil</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Qualitätsprofil-Verknüpfung</translation>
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
        <source>Quality profile connection</source>
        <translation>Qualitätsprofil-Verknüpfung</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>Qualitätsprofil-ID</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Qualitätsprofile</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>UMKEHREN - Annahme liegt außerhalb des gewählten Bereichs</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>In Datei schreiben</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in all basissets.</source>
        <translation>Alle Basismodelle in allen Basissets neu berechnen.</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in basisset.</source>
        <translation>Alle Basismodelle im Basisset neu berechnen.</translation>
    </message>
    <message>
        <source>Recalculate the selected basismodels.</source>
        <translation>Ausgewählte Basismodelle neu berechnen.</translation>
    </message>
    <message>
        <source>Recalculating</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Fortschritt der Neuberechnung</translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Basismodell-Info übernehmen</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Bodenmethoden übernehmen</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Serviceprofil-Info übernehmen</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall following informations</source>
        <translation>Folgende Angaben übernehmen</translation>
    </message>
    <message>
        <source>Recall will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Die Übernahme betrifft alle kundenbezogenen Ebenen!&#13;
Ist das richtig?</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Verweis</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Betrifft</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation>Raum ablehnen</translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation>Ablehnungsbereich</translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation>Ablehnungsbedingungen:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Objektduplikate aus ausgewählten Basismodellen entfernen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Typbeziehungen von Objekten ersetzen</translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Anforderungsdefinition</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Zurücksetzen</translation>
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
        <source>Risc Points</source>
        <translation>Risikopunkte</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>Room Grp.</source>
        <translation>Raumgr.</translation>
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
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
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
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect "all"</source>
        <translation>"&amp;Alle" auswählen</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect all</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Probenahme</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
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
        <translation>Kategorieangaben speichern.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation type="unfinished"></translation>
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
        <translation>Angaben zur Zuschlagszeit speichern.</translation>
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
        <source>Scale Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Sekundär</translation>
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
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>&amp;Keine auswählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Basismodell(e) auswählen</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Einzeln auswählen</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Für die Annahme erforderliche Häkchen auswählen:</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation>Ablehnungspunkt auswählen:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Ablehnungswerte der Häkchen auswählen:</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation>Ausgewählter und darüber in der Liste</translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation>Ausgewählter und darunter in der Liste</translation>
    </message>
    <message>
        <source>Selected conversion points</source>
        <translation>Ausgewählte Konvertierungspunkte</translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Auswahlpunkte</translation>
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
        <source>Serv.profile</source>
        <translation>Serv.profil</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Serviceprofil-Auswahl</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Serviceebene</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>Serviceprofil-ID</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Serviceprofile</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Set Additional Requirements Connection For Selected Basismodel(s)</source>
        <translation>Zusatzanforderungs-Verknüpfung für ausgewählte Basismodelle festlegen</translation>
    </message>
    <message>
        <source>Set Holidays To Zero</source>
        <translation>Feiertage auf null setzen</translation>
    </message>
    <message>
        <source>Set Hygienic Room Type For Selected Basismodel(s)</source>
        <translation>Hygienischer Raumtyp für ausgewählte Basismodelle</translation>
    </message>
    <message>
        <source>Set NIR (Primary) Profile For Selected Basismodel(s)</source>
        <translation>NIR-Profil (primär) für ausgewählte Basismodelle festlegen</translation>
    </message>
    <message>
        <source>Set NIR (Secondary) Profile For Selected Basismodel(s)</source>
        <translation>NIR-Profil (sekundär) für ausgewählte Basismodelle festlegen</translation>
    </message>
    <message>
        <source>Set NIR (Tertiary) Profile For Selected Basismodel(s)</source>
        <translation>NIR-Profil (tertiär) für ausgewählte Basismodelle festlegen</translation>
    </message>
    <message>
        <source>Set Room Group For Selected Basismodel(s)</source>
        <translation>Raumgruppe für ausgewählte Basismodelle festlegen</translation>
    </message>
    <message>
        <source>Set info to the following plantype(s)</source>
        <translation>Infos für folgende Plantyp(en) setzen</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Name festlegen</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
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
        <source>Short Name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Kurz-/Spaltenname</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation type="unfinished"></translation>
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
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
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
        <source>Show...</source>
        <translation>Anzeigen...</translation>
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
        <source>Simple calculation data, minutes</source>
        <translation>Einfache Berechnungsdaten, Minuten</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Einfache Datendarstellung.</translation>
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
        <source>Small panes</source>
        <translation>Kleine Scheiben</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Spezielle Optionen?</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Spezielles</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>Spring Cleaning Method %1</source>
        <translation>Grundreinigungsmethode %1</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Grundreinigung, Methode %1</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>Standard - 5</source>
        <translation>Standard - 5</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start recalculation</source>
        <translation>Neuberechnung starten</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation>Neuberechnung der Basismodelle wird gestartet.</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Neuberechnung stoppen</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Bei der Berechnung der Bodenzeit von der Raumfläche abziehen.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Vorarbeiter</translation>
    </message>
    <message>
        <source>Supp. Time</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>Supp. time</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>SuppTime</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>Suppl.</source>
        <translation>Zuschl.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Zuschlagszeitset</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>Supplementary time method</source>
        <translation>Zuschlagszeitmethode</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation>Oberflächenschmutz</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation type="unfinished"></translation>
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
        <source>T.P1</source>
        <translation>Z.P1</translation>
    </message>
    <message>
        <source>T.P1t</source>
        <translation>Z.P1t</translation>
    </message>
    <message>
        <source>T.P2</source>
        <translation>Z.P2</translation>
    </message>
    <message>
        <source>T.P2t</source>
        <translation>Z.P2t</translation>
    </message>
    <message>
        <source>T.P3</source>
        <translation>Z.P3</translation>
    </message>
    <message>
        <source>T.P3t</source>
        <translation>Z.P3t</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Temp basismodel</source>
        <translation>Temporäres Basismodell</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Tertiär</translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion file "%1" cannot be read.</source>
        <translation>Die Konvertierungsdatei "%1" kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The conversion file "%1" converts nothing.</source>
        <translation>Die Konvertierungsdatei "%1" konvertiert nichts.</translation>
    </message>
    <message>
        <source>The conversion file renames the %1 "%2" to "%3", which does not exist.</source>
        <translation>Die Konvertierungsdatei benennt "%2" (%1) in "%3" um, das nicht existiert.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation type="unfinished"></translation>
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
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>Die Ebene "%1 %2" verweist auf einen nicht vorhandenen Eintrag (%3 "%4").&#13;
Verknüpfung löschen?</translation>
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
        <translation type="unfinished"></translation>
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
        <source>The user index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation>Wird ein Raum mit der Tulm Qualitätsinspektion inspiziert&#13;
und die Liste der Zusatzanforderungen geöffnet,&#13;
wird diese Zusatzanforderung beim Verlassen des Raums&#13;
und der Rückkehr zur Raumliste in Tulm&#13;
mit dem Standardwert ausgefüllt, auch wenn sie nicht eingegeben wurde.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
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
        <translation>Mit der "Kalenderprofildatei" scheint es ein Problem zu geben.&#13;
&#13;
Bitte prüfen Sie die Einstellungen unter System- &amp; Datenbankoptionen.</translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation type="unfinished"></translation>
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
        <source>Thorough 1</source>
        <translation>Gründlich 1</translation>
    </message>
    <message>
        <source>Thorough 2</source>
        <translation>Gründlich 2</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Gründliche Methode</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Gründl. Meth.</translation>
    </message>
    <message>
        <source>Thorough method 1</source>
        <translation>Gründliche Methode 1</translation>
    </message>
    <message>
        <source>Thorough method 2</source>
        <translation>Gründliche Methode 2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Gründlich</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation>Zeit 1</translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation>Zeit 2</translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation>Zeit 3</translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation>Zeit 4</translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation>Zeit 5</translation>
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
        <source>Time/round</source>
        <translation>Zeit/Durchgang</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Zeit/Jahr</translation>
    </message>
    <message>
        <source>Timeset</source>
        <translation>Zeitset</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>Zu Basismodell:</translation>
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
        <source>To plantype(s)</source>
        <translation>In Plantyp(en)</translation>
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
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total Area</source>
        <translation>Gesamtfläche</translation>
    </message>
    <message>
        <source>Total Rooms</source>
        <translation>Räume gesamt</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Tage pro Jahr gesamt</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Wochen pro Jahr gesamt</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim 1</source>
        <translation>Trim 1</translation>
    </message>
    <message>
        <source>Trim 2</source>
        <translation>Trim 2</translation>
    </message>
    <message>
        <source>Trim Method</source>
        <translation>Trimmethode</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Trimmeth.</translation>
    </message>
    <message>
        <source>Trim method 1</source>
        <translation>Trimmethode 1</translation>
    </message>
    <message>
        <source>Trim method 2</source>
        <translation>Trimmethode 2</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimdurchgänge</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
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
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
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
        <translation>Unter:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Einheitenbasiert</translation>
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
        <source>Unselect all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Diese als Standardmethode für das Objekt verwenden.</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Verwendete Objektsets</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Programmcodes prüfen und berichtigen.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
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
        <source>View</source>
        <translation type="unfinished"></translation>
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
        <source>WP Frequencies</source>
        <translation>FP-Frequenzen</translation>
    </message>
    <message>
        <source>WP Parameters</source>
        <translation>FP-Parameter</translation>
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
        <source>Wal.1</source>
        <translation>Wand.1</translation>
    </message>
    <message>
        <source>Wal.2</source>
        <translation>Wand.2</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Wandset</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Wandmethode</translation>
    </message>
    <message>
        <source>Wall types &amp; methods, including wall based inventory</source>
        <translation>Wandtypen &amp; Methoden, einschließlich wandgebundenem Inventar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation>Warnstatus</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation>Abfall/Staub/Flecken</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Wochen/Jahr</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Perioden, auf die sich die Anweisung bezieht:</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Welche Zeitdaten in die berechnete Zeit des Basismodells einfließen sollen</translation>
    </message>
    <message>
        <source>Which worktype(s) the instruction relates to:</source>
        <translation>Arbeitsart(en), auf die sich die Anweisung bezieht:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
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
        <source>Win.</source>
        <translation>Fenst.</translation>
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
        <translation>Fensterset</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Fensterreinigung</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation>Daten und Parameter zur Fensterreinigung</translation>
    </message>
    <message>
        <source>Window element types &amp; methods</source>
        <translation>Fenstertypen &amp; Methoden</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Fenstermethode</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Fensterbezogene Daten</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Arbeitsart</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>Working months per year</source>
        <translation>Arbeitsmonate pro Jahr</translation>
    </message>
    <message>
        <source>Working weeks per year</source>
        <translation>Arbeitswochen pro Jahr</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation>Arbeitsart</translation>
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
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</source>
        <translation>Sie haben spezielle Optionen gewählt!&#13;
Sollen diese zeichnungsbezogenen Einheiten (Fläche oder Umfang) wirklich aus dem Basismodell übernommen werden?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Sie haben gewählt, Programmcodes zu prüfen und zu berichtigen.&#13;
Das bedeutet, dass alle Basismodelle mit einem "falschen" (zu hohen) Programmcode&#13;
auf einen gültigen geändert werden und NICHT auf den ursprünglichen zurückgesetzt werden können.&#13;
&#13;
Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation>[Linksklick] zeigt die Datei im Datei-Explorer.</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation>[Linksklick] zeigt die Datei im Datei-Explorer.&#13;
[Rechtsklick] öffnet die Datei.</translation>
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
        <source>basis model</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation>Kosten pro m²</translation>
    </message>
    <message>
        <source>days/period</source>
        <translation>Tage/Periode</translation>
    </message>
    <message>
        <source>days/year</source>
        <translation>Tage/Jahr</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>Bodenart</translation>
    </message>
    <message>
        <source>frequency profile</source>
        <translation>Frequenzprofil</translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation>Min./m²</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of this</source>
        <translation>davon</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>pro %1</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>pro Jahr</translation>
    </message>
    <message>
        <source>periods/year</source>
        <translation>Perioden/Jahr</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>Qualitätsprofil</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>suppl.time</source>
        <translation>Zuschlagszeit</translation>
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
    <message>
        <source>walls</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>Fenster</translation>
    </message>
</context>
</TS>
