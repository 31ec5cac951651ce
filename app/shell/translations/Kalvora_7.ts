<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>	Amount: %1	Shifts: %2	Shifts+: %3</source>
        <translation>	Anzahl: %1	Schichten: %2	Schichten+: %3</translation>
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
        <source> ver.</source>
        <translation> Ver.</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" ist kein Plantyp dieses Kunden: Geben Sie einen Plantyp von 0 bis 4 ein, den der Kunde verwendet.</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>%1 inaktive(r) Benutzer wurde(n) gefunden und bearbeitet.</translation>
    </message>
    <message>
        <source>%1 department(s) corrected</source>
        <translation>%1 Abteilung(en) korrigiert</translation>
    </message>
    <message>
        <source>%1 m² per hour</source>
        <translation>%1 m² pro Stunde</translation>
    </message>
    <message>
        <source>%1 m²/hour</source>
        <translation>%1 m²/Stunde</translation>
    </message>
    <message>
        <source>%1/hour</source>
        <translation>%1/Stunde</translation>
    </message>
    <message>
        <source>%1/norm.</source>
        <translation>%1/Norm.</translation>
    </message>
    <message>
        <source>%1:  (unchanged)</source>
        <translation>%1:  (unverändert)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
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
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Periode %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation>'Periode 1'</translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation>'Periode 2'</translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation>'Periode 3'</translation>
    </message>
    <message>
        <source>(%1) Selected elements</source>
        <translation>(%1) ausgewählte Elemente</translation>
    </message>
    <message>
        <source>(0) Selected elements</source>
        <translation>(0) ausgewählte Elemente</translation>
    </message>
    <message>
        <source>(Check ID)</source>
        <translation>(Check ID)</translation>
    </message>
    <message>
        <source>(Write down, search, check &amp; correct)</source>
        <translation>(Notieren, suchen, prüfen &amp; korrigieren)</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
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
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; Das Objekt existiert nicht! &gt;&gt;</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Acc. Levels</source>
        <translation>Zugr.ebenen</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Level</source>
        <translation>Zugriffsebene</translation>
    </message>
    <message>
        <source>Access Level Definitions</source>
        <translation>Definition der Zugriffsebenen</translation>
    </message>
    <message>
        <source>Access info:</source>
        <translation>Zugriffsinfo:</translation>
    </message>
    <message>
        <source>Access to online update:	Level 9</source>
        <translation>Zugriff auf Online-Aktualisierung:	Ebene 9</translation>
    </message>
    <message>
        <source>Accomplished</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Accomplished - No colliding id's were found.</source>
        <translation>Erledigt - keine doppelten IDs gefunden.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Aktion......</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Aktiv %1</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Aktives Enddatum</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add method</source>
        <translation>Methode hinzufügen</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Objekt hinzufügen</translation>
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
        <source>Adress</source>
        <translation>Adresse</translation>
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
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG-Bilddatei (*.jpg);;JPEG-Bilddatei (*.jpeg);;Bitmaps (*.bmp);;Symbole (*.ico);;Erweiterte Metadateien (*.emf);;Metadateien (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All available work</source>
        <translation>Alle verfügbare Arbeit</translation>
    </message>
    <message>
        <source>All avg.</source>
        <translation>Alle Mittel</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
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
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Are you sure that "Kalvoras" Main Form settings?</source>
        <translation>Sollen die Einstellungen des "Kalvora"-Hauptfensters wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Are you sure that ALL form settings should be deleted from The Registration Database?</source>
        <translation>Sollen wirklich ALLE Fenstereinstellungen aus der Registrierungsdatenbank gelöscht werden?</translation>
    </message>
    <message>
        <source>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</source>
        <translation>Möchten Sie den Plantyp des Arbeitsplans wirklich&#13;
von Plantyp %1 in %2 ändern</translation>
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
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>Möchten Sie dieses Deckenelement wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation>Möchten Sie dieses Bodenelement wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation>Möchten Sie diese Gruppe wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation>Möchten Sie dieses Inventarelement wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation>Möchten Sie diese Methode wirklich löschen?</translation>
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
        <translation>Möchten Sie dieses Außenelement wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation>Möchten Sie dieses Zuschlagszeitelement wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation>Möchten Sie dieses undefinierte Element wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this user?</source>
        <translation>Möchten Sie diesen Benutzer wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation>Möchten Sie dieses Wandelement wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation>Möchten Sie dieses Fensterelement wirklich löschen?</translation>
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
        <source>Area Planning</source>
        <translation>Flächenplanung</translation>
    </message>
    <message>
        <source>Area Planning / Work Assignment</source>
        <translation>Flächenplanung / Arbeitszuordnung</translation>
    </message>
    <message>
        <source>Area and Time columns</source>
        <translation>Spalten Fläche und Zeit</translation>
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
        <source>Area brutto</source>
        <translation>Fläche brutto</translation>
    </message>
    <message>
        <source>Area details</source>
        <translation>Flächendetails</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Fläche netto</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Flächenansicht</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation>Fläche+</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Fläche:</translation>
    </message>
    <message>
        <source>Ass. Basis</source>
        <translation>Zug. Basis</translation>
    </message>
    <message>
        <source>Ass. Trim</source>
        <translation>Zug. Trim</translation>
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
        <source>Assign Selected Workplan(s)</source>
        <translation>Ausgewählte Arbeitspläne zuordnen</translation>
    </message>
    <message>
        <source>Assign To Grouping A</source>
        <translation>Gruppierung A zuordnen</translation>
    </message>
    <message>
        <source>Assign To Grouping B</source>
        <translation>Gruppierung B zuordnen</translation>
    </message>
    <message>
        <source>Assign Work</source>
        <translation>Arbeit zuordnen</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Ausgewählte 'Raum/Räume' dem aktiven Arbeitsplan zuordnen.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Allen Objekt-/Arbeitsarten zuordnen</translation>
    </message>
    <message>
        <source>Assign work</source>
        <translation>Arbeit zuordnen</translation>
    </message>
    <message>
        <source>Assigned / Planned Work</source>
        <translation>Zugeordnete / geplante Arbeit</translation>
    </message>
    <message>
        <source>Assigned building floors:</source>
        <translation>Zugeordnete Gebäudeetagen:</translation>
    </message>
    <message>
        <source>Assigned buildings:</source>
        <translation>Zugeordnete Gebäude:</translation>
    </message>
    <message>
        <source>Assigned cost groups</source>
        <translation>Zugeordnete Kostengruppen</translation>
    </message>
    <message>
        <source>Assigned rooms total area:</source>
        <translation>Gesamtfläche der zugeordneten Räume:</translation>
    </message>
    <message>
        <source>Assigned rooms total circumference:</source>
        <translation>Gesamtumfang der zugeordneten Räume:</translation>
    </message>
    <message>
        <source>Assigned rooms total height:</source>
        <translation>Gesamthöhe der zugeordneten Räume:</translation>
    </message>
    <message>
        <source>Assigned rooms total volume:</source>
        <translation>Gesamtvolumen der zugeordneten Räume:</translation>
    </message>
    <message>
        <source>Assigned rooms total wallspace:</source>
        <translation>Gesamtwandfläche der zugeordneten Räume:</translation>
    </message>
    <message>
        <source>Assigned totally:</source>
        <translation>Insgesamt zugeordnet:</translation>
    </message>
    <message>
        <source>Assigned with time:</source>
        <translation>Mit Zeit zugeordnet:</translation>
    </message>
    <message>
        <source>Assigned work</source>
        <translation>Zugeordnete Arbeit</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Zuordnung der "Kostengruppe %1" zu bestimmten Arbeitsarten (Objekt-/Arbeitsart).
Linksklick ordnet zu, Rechtsklick entfernt die Zuordnung.</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</source>
        <translation>Zuordnung der "Kostengruppe %1" zu bestimmten Arbeitsarten (Objekt-/Arbeitsart).&#13;
Linksklick ordnet zu, Rechtsklick entfernt die Zuordnung.</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Zuordnung</translation>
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
        <translation>Automatisch erstellen</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto sum</source>
        <translation>Autosumme</translation>
    </message>
    <message>
        <source>Autoincrement Index Found</source>
        <translation>Gefundene Autoincrement-Indizes</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Mittelwerte</translation>
    </message>
    <message>
        <source>Average daily production area</source>
        <translation>Durchschnittliche tägliche Produktionsfläche</translation>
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
        <source>Avg.</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Avg. %1/hour</source>
        <translation>Mittel %1/Stunde</translation>
    </message>
    <message>
        <source>Avg. %1/norm.</source>
        <translation>Mittel %1/Norm.</translation>
    </message>
    <message>
        <source>Avg. Active %1</source>
        <translation>Mittel aktiv %1</translation>
    </message>
    <message>
        <source>Avg. Total %1</source>
        <translation>Mittel gesamt %1</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Basisarbeit</translation>
    </message>
    <message>
        <source>Basis/Shift work</source>
        <translation>Basis-/Schichtarbeit</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Basis:</translation>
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
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation>Geb.</translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation>Geb.Sch.</translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation>Geb.Sch.+</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buildings, floors and rooms</source>
        <translation>Gebäude, Etagen und Räume</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Prüfung auf laufendes Programm überspringen</translation>
    </message>
    <message>
        <source>CAD Drawing</source>
        <translation>CAD-Zeichnung</translation>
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
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CEILING</source>
        <translation>DECKE</translation>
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
        <source>Can't insert sheet reference!</source>
        <translation>Blattverweis kann nicht eingefügt werden!</translation>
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
        <source>Cannot back up the database to %1: %2</source>
        <translation>Die Datenbank kann nicht nach %1 gesichert werden: %2</translation>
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
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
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
        <source>Cell place outside the sheet: %1</source>
        <translation>Zellposition außerhalb des Blatts: %1</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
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
        <source>Change ISO Codes</source>
        <translation>ISO-Codes ändern</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>Change Plantype Connection (Be aware)</source>
        <translation>Plantyp-Zuordnung ändern (Vorsicht)</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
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
        <source>Change font...</source>
        <translation>Schriftart ändern...</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change names</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>Change object relations</source>
        <translation>Objektbeziehungen ändern</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Zeitformat ändern (die Einstellung lässt sich in den Benutzereinstellungen ändern)</translation>
    </message>
    <message>
        <source>Change timeformat</source>
        <translation>Zeitformat ändern</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Vorgenommene Änderungen</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Eindeutige Indizes prüfen</translation>
    </message>
    <message>
        <source>Check/correct for "Unique indexes" on levels</source>
        <translation>"Eindeutige Indizes" der Ebenen prüfen/korrigieren</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Prüfe</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>Eindeutige Indizes werden geprüft</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation>Umf.</translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation>Umf.+</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Reinig.tage</translation>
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
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Suchergebnisse leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the Kalvora</source>
        <translation>Schließen Sie Kalvora</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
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
        <source>Col width</source>
        <translation>Spaltenbreite</translation>
    </message>
    <message>
        <source>Col width...</source>
        <translation>Spaltenbreite...</translation>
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
        <source>Column count</source>
        <translation>Spaltenanzahl</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Spaltenanzahl...</translation>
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
        <translation>Anzahl Dezimalstellen</translation>
    </message>
    <message>
        <source>Comma separated files (*.csv);;All files (*.*)</source>
        <translation>Kommagetrennte Dateien (*.csv);;Alle Dateien (*.*)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected levels:</source>
        <translation>Verknüpfte Ebenen:</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Verbindungen zwischen den Methoden des Basismodells und dem Boden.</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Object Details From Workplan</source>
        <translation>Objektdetails aus Arbeitsplan kopieren</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Objektdetails des ausgewählten Arbeitsplans in alle ausgewählten Arbeitspläne kopieren (in dieser Ansicht).</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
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
        <source>Cost details</source>
        <translation>Kostendetails</translation>
    </message>
    <message>
        <source>Cost groups</source>
        <translation>Kostengruppen</translation>
    </message>
    <message>
        <source>Cost per hour for current departments "Cost Group %1"</source>
        <translation>Kosten pro Stunde der "Kostengruppe %1" der aktuellen Abteilung</translation>
    </message>
    <message>
        <source>Cost per hour for current workplans "Cost Group %1"</source>
        <translation>Kosten pro Stunde der "Kostengruppe %1" des aktuellen Arbeitsplans</translation>
    </message>
    <message>
        <source>Cost/hour</source>
        <translation>Kosten/Stunde</translation>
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
        <source>Count</source>
        <translation>Anzahl</translation>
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
        <source>Created:</source>
        <translation>Erstellt:</translation>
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
        <source>Current date</source>
        <translation>Aktuelles Datum</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Aktuelles Objekt</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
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
        <source>Customer database information file does not exist!</source>
        <translation>Die Informationsdatei der Kundendatenbank existiert nicht!</translation>
    </message>
    <message>
        <source>Customer related</source>
        <translation>Kundenbezogen</translation>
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
        <source>Danish long date</source>
        <translation>Dänisches langes Datum</translation>
    </message>
    <message>
        <source>Danish short date</source>
        <translation>Dänisches kurzes Datum</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Datenreparatur</translation>
    </message>
    <message>
        <source>Database Dates</source>
        <translation>Datenbankdaten</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Datenbank-Reparaturwerkzeug</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Tage pro Jahr</translation>
    </message>
    <message>
        <source>Decimal number</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>Decimal number default</source>
        <translation>Dezimalzahl, Standard</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation type="unfinished"></translation>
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
        <source>Default object-/worktypes</source>
        <translation>Standard-Objekt-/Arbeitsarten</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Standard-Arbeitszuordnung</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defined On Workplan</source>
        <translation>Im Arbeitsplan definiert</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitionen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete %1 in %2 folder(s)?</source>
        <translation>%1 in %2 Ordner(n) löschen?</translation>
    </message>
    <message>
        <source>Delete ALL found files</source>
        <translation>ALLE gefundenen Dateien löschen</translation>
    </message>
    <message>
        <source>Delete All Formsettings (Placement etc.)</source>
        <translation>Alle Fenstereinstellungen löschen (Position usw.)</translation>
    </message>
    <message>
        <source>Delete connection to picture.</source>
        <translation>Verbindung zum Bild löschen.</translation>
    </message>
    <message>
        <source>Delete selected file</source>
        <translation>Ausgewählte Datei löschen</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Blatt löschen</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Std.-Trimarbeit ausführen</translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset password for the current selected user?
&#13;The password will be %1</source>
        <translation>Möchten Sie das Kennwort des ausgewählten Benutzers zurücksetzen?
&#13;Das Kennwort lautet dann %1</translation>
    </message>
    <message>
        <source>Do you want to start operation 'Find lazy users' ?</source>
        <translation>Möchten Sie den Vorgang 'Inaktive Benutzer suchen' starten?</translation>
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
        <translation>Objekt nicht speichern</translation>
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
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>FEHLER! - Spalte bereits verwendet!</translation>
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
        <source>Edit Sheet</source>
        <translation>Blatt bearbeiten</translation>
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
        <translation>Blatt bearbeiten</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Leere Zeichenfolge</translation>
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
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Englich long date</source>
        <translation>Englisches langes Datum</translation>
    </message>
    <message>
        <source>Englich short date</source>
        <translation>Englisches kurzes Datum</translation>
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
        <source>Error asigning data</source>
        <translation>Fehler beim Zuordnen der Daten</translation>
    </message>
    <message>
        <source>Error calculate departments times</source>
        <translation>Fehler beim Berechnen der Abteilungszeiten</translation>
    </message>
    <message>
        <source>Error completing job</source>
        <translation>Fehler beim Abschließen des Auftrags</translation>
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
        <translation>Fehlerinfo...</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Fehler beim Speichern der Zeiten</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error updating Area totals</source>
        <translation>Fehler beim Aktualisieren der Flächensummen</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors Found</source>
        <translation>Gefundene Fehler</translation>
    </message>
    <message>
        <source>Errors Found And Corrected</source>
        <translation>Gefundene und korrigierte Fehler</translation>
    </message>
    <message>
        <source>Even planning, all</source>
        <translation>Gleichmäßige Planung, alle</translation>
    </message>
    <message>
        <source>Even planning, selected</source>
        <translation>Gleichmäßige Planung, ausgewählte</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Exp</translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Arbeitsplan ausschließen</translation>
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
        <source>F.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Faktorinfo</translation>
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
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>Dateiversion: </translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Filesize:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>'Inaktive Benutzer' suchen</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Inaktive Benutzer suchen...</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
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
        <source>Floor_x</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>Beziehung der Bodenart zu den Räumen!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation>Et.Sch.</translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation>Et.Sch.+</translation>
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
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Size Change (Planning Sums)</source>
        <translation>Schriftgröße ändern (Planungssummen)</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormFactorInfo</source>
        <translation>Faktorinfo</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation>Formel...</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formeln</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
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
        <source>Frame...</source>
        <translation>Rahmen...</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Free workplan tasks.</source>
        <translation>Freie Aufgaben des Arbeitsplans.</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Frei:</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Freq. Profiles/Trim</source>
        <translation>Freq.-Profile/Trim</translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freqs</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frequenzprofil</translation>
    </message>
    <message>
        <source>Frequency profiles for workplans local defined objects/methods</source>
        <translation>Frequenzprofile für die lokal im Arbeitsplan definierten Objekte/Methoden</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Workplan:</source>
        <translation>Von Arbeitsplan:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>Ab aktueller Position</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>Von oben</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Voller Zugriff - bearbeitbar</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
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
        <source>Future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Gasttyp %1</translation>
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
        <translation>Allgemein</translation>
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
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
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
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Gruppe A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Gruppe B</translation>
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
        <translation>Gruppierung A</translation>
    </message>
    <message>
        <source>Grouping A: %1</source>
        <translation>Gruppierung A: %1</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Gruppierung B</translation>
    </message>
    <message>
        <source>Grouping B: %1</source>
        <translation>Gruppierung B: %1</translation>
    </message>
    <message>
        <source>Grp.A</source>
        <translation>Grp.A</translation>
    </message>
    <message>
        <source>Grp.B</source>
        <translation>Grp.B</translation>
    </message>
    <message>
        <source>Guest %1</source>
        <translation>Gast %1</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>H+</source>
        <translation>H+</translation>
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
        <translation>Hilfeindex</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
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
        <source>ID:</source>
        <translation>ID:</translation>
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
        <source>INVENTORY</source>
        <translation>INVENTAR</translation>
    </message>
    <message>
        <source>ISO Codes</source>
        <translation>ISO-Codes</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation>Objektdetails des Basismodells importieren</translation>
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
        <translation>Objektdetails des Arbeitsplans importieren</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Systemblatt importieren...</translation>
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
        <translation>Arbeitsplan einschließen</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation type="unfinished"></translation>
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
        <source>Init.</source>
        <translation>Kürzel</translation>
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
        <source>Input Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Direkten Pfad zu einer Datenbank eingeben</translation>
    </message>
    <message>
        <source>Input path</source>
        <translation>Pfad eingeben</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Spalte einfügen</translation>
    </message>
    <message>
        <source>Insert link</source>
        <translation>Verknüpfung einfügen</translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation>Eigene Formel einfügen</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Ergebnisfeld einfügen</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Zeile einfügen</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Einfügeregeln</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspektion</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>Interne ID =</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Inv.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investition</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation>Investition...</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investitionen</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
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
        <source>Key Planning Setup</source>
        <translation>Einrichtung der Schlüsselplanung</translation>
    </message>
    <message>
        <source>Key planning, all</source>
        <translation>Schlüsselplanung, alle</translation>
    </message>
    <message>
        <source>Key planning, selected</source>
        <translation>Schlüsselplanung, ausgewählte</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Zuletzt online</translation>
    </message>
    <message>
        <source>Last changed:</source>
        <translation>Zuletzt geändert:</translation>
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
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Ebenendaten:</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Ebenennamen</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Ebenendaten</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level sum with IDX</source>
        <translation>Ebenensumme mit IDX</translation>
    </message>
    <message>
        <source>Level with IDX</source>
        <translation>Ebene mit IDX</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Limited access - Readable</source>
        <translation>Eingeschränkter Zugriff - lesbar</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation type="unfinished"></translation>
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
        <source>Load from file...</source>
        <translation>Aus Datei laden...</translation>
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
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Wird geladen:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Benutzerdatenbank manuell auswählen</translation>
    </message>
    <message>
        <source>Mark as result field...</source>
        <translation>Als Ergebnisfeld markieren...</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Maske...</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Material...</source>
        <translation>Material...</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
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
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation type="unfinished"></translation>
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
        <source>Missing Autoincrement Index (Repaired)</source>
        <translation>Fehlender Autoincrement-Index (repariert)</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Unchangeable)</source>
        <translation>Fehlender Autoincrement-Index (nicht änderbar)</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Mobiltelefon</translation>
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
        <source>Model data</source>
        <translation>Modelldaten</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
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
        <source>More...</source>
        <translation>Mehr...</translation>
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
        <translation>Mehrfachauswahl</translation>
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
        <translation type="unfinished"></translation>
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
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation type="unfinished"></translation>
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
        <source>Navy</source>
        <translation>Marineblau</translation>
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
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Angaben zum neuen Benutzer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Kein Zugriff</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lazy user(s) were found</source>
        <translation>Keine inaktiven Benutzer gefunden</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Grouped Rooms</source>
        <translation>Nicht gruppierte Räume</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Nordich short date</source>
        <translation>Nordisches kurzes Datum</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Norm Time</source>
        <translation>Normzeit</translation>
    </message>
    <message>
        <source>Norm.</source>
        <translation>Norm.</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norm:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal-1</source>
        <translation>Normal-1</translation>
    </message>
    <message>
        <source>Normal-2</source>
        <translation>Normal-2</translation>
    </message>
    <message>
        <source>Norwegian long date</source>
        <translation>Norwegisches langes Datum</translation>
    </message>
    <message>
        <source>Norwegian short date</source>
        <translation>Norwegisches kurzes Datum</translation>
    </message>
    <message>
        <source>Not a cell: %1</source>
        <translation>Keine Zelle: %1</translation>
    </message>
    <message>
        <source>Not all commands were succesfully accomplised.</source>
        <translation>Nicht alle Befehle wurden erfolgreich ausgeführt.</translation>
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
        <source>Number</source>
        <translation>Nummer</translation>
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
        <source>OUTDOOR</source>
        <translation>AUSSEN</translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation>Objekt / Methode</translation>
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
        <source>Object details</source>
        <translation>Objektdetails</translation>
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
        <source>Object-/worktype</source>
        <translation>Objekt-/Arbeitsart</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Objekt-/Arbeitsart:</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>Objekttyp-ID zwischen Objekten und Objektsets.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Nur mit Zeit</translation>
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
        <source>Open selected database</source>
        <translation>Ausgewählte Datenbank öffnen</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>Der Vorgang 'Inaktive Benutzer suchen' wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Weitere Parameter</translation>
    </message>
    <message>
        <source>Other limitations</source>
        <translation>Weitere Einschränkungen</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Andere Arbeit, Art 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Andere Arbeit, Art 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Andere Arbeit, Art 3</translation>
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
        <source>Own</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Own time/costs</source>
        <translation>Eigene Zeit/Kosten</translation>
    </message>
    <message>
        <source>Own time:</source>
        <translation>Eigene Zeit:</translation>
    </message>
    <message>
        <source>Own:</source>
        <translation>Eigen:</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Datenbanktabellen packen und alte Indizes entfernen</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Tabellen werden gepackt und Indizes aktualisiert</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation>Scheibe(L)</translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation>Scheibe(M)</translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation>Scheibe(S)</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter texts and values</source>
        <translation>Parametertexte und -werte</translation>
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
        <source>Partly free workplan tasks.</source>
        <translation>Teilweise freie Aufgaben des Arbeitsplans.</translation>
    </message>
    <message>
        <source>Partly planned tasks.</source>
        <translation>Teilweise geplante Aufgaben.</translation>
    </message>
    <message>
        <source>Partly selected tasks.</source>
        <translation>Teilweise ausgewählte Aufgaben.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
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
        <source>Per.1,2+Spring</source>
        <translation>Per.1,2+Grundr.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozentsatz</translation>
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
        <translation>Periode %1</translation>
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
        <source>Period 1 Trim</source>
        <translation>Periode 1 Trim</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Periode 1 Trim</translation>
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
        <source>Period 2 Trim</source>
        <translation>Periode 2 Trim</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Periode 2 Trim</translation>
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
        <source>Period 3 Trim</source>
        <translation>Periode 3 Trim</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Periode 3 Trim</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Periodenfaktor</translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Periodenlänge</translation>
    </message>
    <message>
        <source>Period type</source>
        <translation>Periodentyp</translation>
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
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Periodisch 1, 2 &amp;&amp; Grundreinigung</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisch 2</translation>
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
        <source>Personnel/Groups</source>
        <translation>Personal/Gruppen</translation>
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
        <source>Pgm</source>
        <translation>Pgm</translation>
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
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placed first (before grouped rooms)</source>
        <translation>Am Anfang (vor gruppierten Räumen)</translation>
    </message>
    <message>
        <source>Placed last (after grouped rooms)</source>
        <translation>Am Ende (nach gruppierten Räumen)</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>Plan-ID</translation>
    </message>
    <message>
        <source>Plan Type %1</source>
        <translation>Plantyp %1</translation>
    </message>
    <message>
        <source>Plan type</source>
        <translation>Plantyp</translation>
    </message>
    <message>
        <source>Planned tasks.</source>
        <translation>Geplante Aufgaben.</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planung</translation>
    </message>
    <message>
        <source>Plantype:</source>
        <translation>Plantyp:</translation>
    </message>
    <message>
        <source>Please Enter And Verify Password</source>
        <translation>Bitte Kennwort eingeben und bestätigen</translation>
    </message>
    <message>
        <source>Please Enter Current Password</source>
        <translation>Bitte aktuelles Kennwort eingeben</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the direct path for a database:</source>
        <translation>Bitte geben Sie den direkten Pfad zu einer Datenbank ein:</translation>
    </message>
    <message>
        <source>Please press the "Repair" button to repair the selected database with your selected options.</source>
        <translation>Klicken Sie auf "Reparieren", um die ausgewählte Datenbank mit den gewählten Optionen zu reparieren.</translation>
    </message>
    <message>
        <source>Please read the result of the repair in this log</source>
        <translation>Das Ergebnis der Reparatur steht in diesem Protokoll</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select either a user database or a customer database.</source>
        <translation>Bitte wählen Sie eine Benutzerdatenbank oder eine Kundendatenbank aus.</translation>
    </message>
    <message>
        <source>Please select one or more options, that should be checked/corrected during the repair of the customer database.</source>
        <translation>Bitte wählen Sie eine oder mehrere Optionen, die bei der Reparatur der Kundendatenbank geprüft/korrigiert werden sollen.</translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vorschau...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Aufgaben priorisieren</translation>
    </message>
    <message>
        <source>Priority 1 Task</source>
        <translation>Aufgabe mit Priorität 1</translation>
    </message>
    <message>
        <source>Priority 2 Task</source>
        <translation>Aufgabe mit Priorität 2</translation>
    </message>
    <message>
        <source>Priority 3 Task</source>
        <translation>Aufgabe mit Priorität 3</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Version: </source>
        <translation>Produktversion: </translation>
    </message>
    <message>
        <source>Production area</source>
        <translation>Produktionsfläche</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program key</source>
        <translation>Programmschlüssel</translation>
    </message>
    <message>
        <source>Program key - Period length: %1</source>
        <translation>Programmschlüssel - Periodenlänge: %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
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
        <source>Progress</source>
        <translation type="unfinished"></translation>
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
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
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
        <source>Quality inspec.</source>
        <translation>Qualitätsinsp.</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Read/Write</source>
        <translation>Lesen/Schreiben</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild was not successful.</source>
        <translation>Der Neuaufbau ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Rebuild was successful.</source>
        <translation>Der Neuaufbau war erfolgreich.</translation>
    </message>
    <message>
        <source>Rebuild:</source>
        <translation>Neuaufbau:</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Neuaufbau</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Zuletzt gewählte Kundendatenbanken</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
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
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Daten neu laden</translation>
    </message>
    <message>
        <source>Remain.</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Remark 1</source>
        <translation>Bemerkung 1</translation>
    </message>
    <message>
        <source>Remark 2</source>
        <translation>Bemerkung 2</translation>
    </message>
    <message>
        <source>Remarks/Comments</source>
        <translation>Bemerkungen/Kommentare</translation>
    </message>
    <message>
        <source>Remove corrupt department owner identifications</source>
        <translation>Beschädigte Besitzerkennungen der Abteilungen entfernen</translation>
    </message>
    <message>
        <source>Remove corrupt leveldepartments and connections</source>
        <translation>Beschädigte Ebenenabteilungen und Verbindungen entfernen</translation>
    </message>
    <message>
        <source>Remove corrupt levels</source>
        <translation>Beschädigte Ebenen entfernen</translation>
    </message>
    <message>
        <source>Remove corrupt work plans and connections</source>
        <translation>Beschädigte Arbeitspläne und Verbindungen entfernen</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Markierung als Ergebnisfeld entfernen</translation>
    </message>
    <message>
        <source>Removing corrupted levels from db</source>
        <translation>Beschädigte Ebenen werden aus der Datenbank entfernt</translation>
    </message>
    <message>
        <source>Removing plan link to Level sum</source>
        <translation>Planverknüpfung zur Ebenensumme wird entfernt</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations</source>
        <translation>Bodenbeziehungen des Basismodells reparieren</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations    (This option is time-consuming)</source>
        <translation>Bodenbeziehungen des Basismodells reparieren    (diese Option ist zeitaufwendig)</translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Reparatur abgeschlossen</translation>
    </message>
    <message>
        <source>Repair customer database  (Registered customer data)</source>
        <translation>Kundendatenbank reparieren  (erfasste Kundendaten)</translation>
    </message>
    <message>
        <source>Repair finished</source>
        <translation>Reparatur abgeschlossen</translation>
    </message>
    <message>
        <source>Repair object and objectset relations</source>
        <translation>Beziehungen zwischen Objekt und Objektset reparieren</translation>
    </message>
    <message>
        <source>Repair objects and objectsets relation</source>
        <translation>Beziehung zwischen Objekten und Objektsets reparieren</translation>
    </message>
    <message>
        <source>Repair room floor relations</source>
        <translation>Raum-Boden-Beziehungen reparieren</translation>
    </message>
    <message>
        <source>Repair user database</source>
        <translation>Benutzerdatenbank reparieren</translation>
    </message>
    <message>
        <source>Repaired AutoInc index</source>
        <translation>AutoInc-Index repariert</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Reparatur</translation>
    </message>
    <message>
        <source>Repairing, please wait...</source>
        <translation>Reparatur läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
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
        <source>Report Layouts:</source>
        <translation>Berichtslayouts:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Berichtslayouts</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Position des "Kalvora"-Hauptfensters zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Kennwort zurücksetzen</translation>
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
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Result field</source>
        <translation>Ergebnisfeld</translation>
    </message>
    <message>
        <source>Result field...</source>
        <translation>Ergebnisfeld...</translation>
    </message>
    <message>
        <source>Result fields</source>
        <translation>Ergebnisfelder</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Results from Kalvora's Data Repair Tool</source>
        <translation>Ergebnisse des Kalvora-Datenreparaturwerkzeugs</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Grouping/Sorting</source>
        <translation>Raumgruppierung/-sortierung</translation>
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
        <translation>Räume</translation>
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
        <translation>Räume+</translation>
    </message>
    <message>
        <source>Rotate cleaningdays left</source>
        <translation>Reinigungstage nach links drehen</translation>
    </message>
    <message>
        <source>Rotate cleaningdays right</source>
        <translation>Reinigungstage nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate thorough floor left</source>
        <translation>Gründlich Boden nach links drehen</translation>
    </message>
    <message>
        <source>Rotate thorough floor right</source>
        <translation>Gründlich Boden nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory left</source>
        <translation>Gründlich Boden/Inventar nach links drehen</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory right</source>
        <translation>Gründlich Boden/Inventar nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate thorough inventory left</source>
        <translation>Gründlich Inventar nach links drehen</translation>
    </message>
    <message>
        <source>Rotate thorough inventory right</source>
        <translation>Gründlich Inventar nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Row count</source>
        <translation>Zeilenanzahl</translation>
    </message>
    <message>
        <source>Row count...</source>
        <translation>Zeilenanzahl...</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>Row height...</source>
        <translation>Zeilenhöhe...</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run repair</source>
        <translation>Reparatur starten</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>STOPP !</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>ZUSCHLAGSZEIT</translation>
    </message>
    <message>
        <source>Salaries</source>
        <translation>Löhne</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Lohn</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation>Lohn...</translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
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
        <source>Save Errors to file</source>
        <translation>Fehler in Datei speichern</translation>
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
        <source>Save as system Sheet...</source>
        <translation>Als Systemblatt speichern...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Kategorieangaben speichern.</translation>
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
        <translation>Angaben zur Zuschlagszeit speichern.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Auf Datenträger speichern...</translation>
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
        <source>Search for PDOXUSRS.LCK files</source>
        <translation>Nach PDOXUSRS.LCK-Dateien suchen</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.NET files</source>
        <translation>Nach PDOXUSRS.NET-Dateien suchen</translation>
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
        <source>Searching for Lazy Users.....</source>
        <translation>Inaktive Benutzer werden gesucht.....</translation>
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
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Workplan(s)</source>
        <translation>Arbeitsplan/-pläne auswählen</translation>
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
        <source>Select a picture.</source>
        <translation>Ein Bild auswählen.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all with avalible workplan workpart-time</source>
        <translation>Alle mit verfügbarer Zeit der Arbeitsteile des Arbeitsplans auswählen</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workparts</source>
        <translation>Alle mit verfügbaren Arbeitsteilen des Arbeitsplans auswählen</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select customer database</source>
        <translation>Kundendatenbank auswählen</translation>
    </message>
    <message>
        <source>Select customer database location</source>
        <translation>Speicherort der Kundendatenbank auswählen</translation>
    </message>
    <message>
        <source>Select database</source>
        <translation>Datenbank auswählen</translation>
    </message>
    <message>
        <source>Select options</source>
        <translation>Optionen auswählen</translation>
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
        <source>Select the rejection point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select user database</source>
        <translation>Benutzerdatenbank auswählen</translation>
    </message>
    <message>
        <source>Select user database location</source>
        <translation>Speicherort der Benutzerdatenbank auswählen</translation>
    </message>
    <message>
        <source>Select workplan...</source>
        <translation>Arbeitsplan auswählen...</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Ausgewählte Datenbank:</translation>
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
        <source>Selected tasks.</source>
        <translation>Ausgewählte Aufgaben.</translation>
    </message>
    <message>
        <source>Selected workplan</source>
        <translation>Ausgewählter Arbeitsplan</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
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
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all freqs to avg. daily operations</source>
        <translation>Alle Frequenzen auf mittlere tägliche Vorgänge setzen</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Standardwerte setzen</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set this time to all other days</source>
        <translation>Diese Zeit für alle anderen Tage setzen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation>Schichtrunden</translation>
    </message>
    <message>
        <source>Shift Work Rounds</source>
        <translation>Runden der Schichtarbeit</translation>
    </message>
    <message>
        <source>Shift work</source>
        <translation>Schichtarbeit</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Kurzbeschreibung</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Kurznotiz</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Classic Free Time Coloring</source>
        <translation>Klassische Färbung der freien Zeit anzeigen</translation>
    </message>
    <message>
        <source>Show Classic Room Time Representation</source>
        <translation>Klassische Darstellung der Raumzeit anzeigen</translation>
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
        <translation>Alle Aufgaben anzeigen</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show connected work-/objecttypes</source>
        <translation>Verknüpfte Arbeits-/Objektarten anzeigen</translation>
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
        <translation>Nur verwendete Aufgaben anzeigen</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Angezeigt als durchschnittliche tägliche Fläche und Zeit.</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Angezeigt als gesamte tägliche Fläche und Zeit.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Angezeigte Aufgaben</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Angezeigte Trim-Runde&#13;
([Umschalt]+Schaltfläche für Mehrfachauswahl)</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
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
        <source>Skift fra nuværende plantype %1</source>
        <translation>Wechsel vom aktuellen Plantyp %1</translation>
    </message>
    <message>
        <source>Skift plantype</source>
        <translation>Plantyp wechseln</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Sonderfunktionen</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Grundr.</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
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
        <source>State/Country</source>
        <translation>Bundesland/Staat</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Vorarbeiter</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Zus.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Zuschlagszeit</translation>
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
        <source>Swedich long date</source>
        <translation>Schwedisches langes Datum</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Schwedisches kurzes Datum</translation>
    </message>
    <message>
        <source>Sync action</source>
        <translation>Synchronisationsaktion</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Systeminformationen...</translation>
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
        <source>System relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation>Systemblatt</translation>
    </message>
    <message>
        <source>Table cannot be rebuilt.</source>
        <translation>Die Tabelle kann nicht neu aufgebaut werden.</translation>
    </message>
    <message>
        <source>Table has no structural error.</source>
        <translation>Die Tabelle hat keinen Strukturfehler.</translation>
    </message>
    <message>
        <source>Table must be rebuild manually.</source>
        <translation>Die Tabelle muss manuell neu aufgebaut werden.</translation>
    </message>
    <message>
        <source>Tasks partly selected by other workplans.</source>
        <translation>Von anderen Arbeitsplänen teilweise ausgewählte Aufgaben.</translation>
    </message>
    <message>
        <source>Tasks selected by other workplans.</source>
        <translation>Von anderen Arbeitsplänen ausgewählte Aufgaben.</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Team/Group Information</source>
        <translation>Team-/Gruppeninformation</translation>
    </message>
    <message>
        <source>Team: [%1] %2</source>
        <translation>Team: [%1] %2</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th. floor</source>
        <translation>Gründl. Boden</translation>
    </message>
    <message>
        <source>Th. inv.</source>
        <translation>Gründl. Inv.</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>Das Ergebnisfeld ist auf diesem Blatt oder auf einem der Unterblätter vorhanden!</translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation type="unfinished"></translation>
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
        <source>The following user(s) must log of:</source>
        <translation>Folgende Benutzer müssen sich abmelden:</translation>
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
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>Das Kennwort des neuen Benutzers ist das Standardkennwort: %1&#13;
Denken Sie daran, es jetzt oder später zu ändern.</translation>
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
        <source>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</source>
        <translation>Das Programm hat festgestellt, dass möglicherweise ein Benutzer an der Datenbank angemeldet ist,&#13;
bitte stellen Sie sicher, dass kein anderer Benutzer angemeldet ist, bevor Sie fortfahren.&#13;
Der Fehler kann die Folge eines früheren unerwarteten Programmabsturzes von&#13;
Kalvora sein. In diesem Fall können Sie gefahrlos fortfahren.</translation>
    </message>
    <message>
        <source>The repair is finish and there were errors!</source>
        <translation>Die Reparatur ist abgeschlossen, es sind Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>Die Reparatur ist abgeschlossen, es sind keine Fehler aufgetreten!</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation>Es gibt keine gültige Verbindung zwischen dem Set dieses Basismodells und dem Objektset!&#13;
Ändern Sie die Einstellungen im Basisset.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Dies ist KEINE Kundendatenbank, sondern eine Benutzerdatenbank.  Bitte wählen Sie stattdessen eine Kundendatenbank.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Dies ist KEINE Benutzerdatenbank, sondern eine Kundendatenbank.  Bitte wählen Sie stattdessen eine Benutzerdatenbank.</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough-1</source>
        <translation>Gründlich-1</translation>
    </message>
    <message>
        <source>Thorough-2</source>
        <translation>Gründlich-2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Gründlich</translation>
    </message>
    <message>
        <source>Thousand and decimal separator</source>
        <translation>Tausender- und Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time details</source>
        <translation>Zeitdetails</translation>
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
        <source>Time per half year</source>
        <translation>Zeit pro Halbjahr</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Zeit pro Monat</translation>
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
        <source>Time/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation type="unfinished"></translation>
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
        <source>To Workplan:</source>
        <translation>Nach Arbeitsplan:</translation>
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
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Gesamt %1</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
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
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trim-Runden</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim-1</source>
        <translation>Trim-1</translation>
    </message>
    <message>
        <source>Trim-2</source>
        <translation>Trim-2</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Trim:</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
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
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>DER BENUTZER HAT DIE LAUFENDE REPARATUR ANGEHALTEN....</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Zuordnung ausgewählter 'Raum/Räume' aufheben.</translation>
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
        <source>Underlaying, from current position</source>
        <translation>Untergeordnete, ab aktueller Position</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Einheitskosten</translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation>Einheitszeit</translation>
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
        <source>Unprioritized Task</source>
        <translation>Nicht priorisierte Aufgabe</translation>
    </message>
    <message>
        <source>Updating LevelDepartment</source>
        <translation>Abteilungen der Ebenen werden aktualisiert</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>Wochenplanung wird aktualisiert</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Geänderte IDs finden Sie mit der Suche von Kalvora, indem Sie im Namen nach '(Check ID)*' suchen.</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Verwendet von:</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Dient zum Zuordnen der Standard-Arbeitszuordnung (Objekt-/Arbeitsart)
Linksklick ordnet zu, Rechtsklick entfernt die Zuordnung.</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Die Informationsdatei der Benutzerdatenbank existiert nicht!</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>Benutzerindex</translation>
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
        <source>User information</source>
        <translation>Benutzerangaben</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>Der Benutzer darf KEINE Daten ändern</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Verification Successful.</source>
        <translation>Prüfung erfolgreich.</translation>
    </message>
    <message>
        <source>Verification completed.</source>
        <translation>Prüfung abgeschlossen.</translation>
    </message>
    <message>
        <source>Verification could not be completed.</source>
        <translation>Die Prüfung konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Verification unsuccessful.</source>
        <translation>Prüfung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Verified Autoincrement Index</source>
        <translation>Autoincrement-Index geprüft</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Anzeigen</translation>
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
        <translation>Ausgewähltes Bild in voller Größe anzeigen.</translation>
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
        <source>Visual Week(s):</source>
        <translation>Angezeigte Woche(n):</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Vol+</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>WAND</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>FENSTER</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WP%1</source>
        <translation>AP%1</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>WF</translation>
    </message>
    <message>
        <source>WS+</source>
        <translation>WF+</translation>
    </message>
    <message>
        <source>Waiting for %1 User(s) to responde..</source>
        <translation>Warten auf Antwort von %1 Benutzer(n)..</translation>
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
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>Week Plan.</source>
        <translation>Wochenplan.</translation>
    </message>
    <message>
        <source>Week Planning</source>
        <translation>Wochenplanung</translation>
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
        <source>Weekplanning and frequencies</source>
        <translation>Wochenplanung und Frequenzen</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'economy area'.</source>
        <translation>Welche Ebenen vollen, eingeschränkten oder keinen Zugriff auf den 'Wirtschaftsbereich' haben sollen.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'quality area'.</source>
        <translation>Welche Ebenen vollen, eingeschränkten oder keinen Zugriff auf den 'Qualitätsbereich' haben sollen.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the CAD drawings.</source>
        <translation>Welche Ebenen vollen, eingeschränkten oder keinen Zugriff auf die CAD-Zeichnungen haben sollen.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the key figures.</source>
        <translation>Welche Ebenen vollen, eingeschränkten oder keinen Zugriff auf die Kennzahlen haben sollen.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the leveldata.</source>
        <translation>Welche Ebenen vollen, eingeschränkten oder keinen Zugriff auf die Ebenendaten haben sollen.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the modeldata.</source>
        <translation>Welche Ebenen vollen, eingeschränkten oder keinen Zugriff auf die Modelldaten haben sollen.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the report layouts.</source>
        <translation>Welche Ebenen vollen, eingeschränkten oder keinen Zugriff auf die Berichtslayouts haben sollen.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the system settings.</source>
        <translation>Welche Ebenen vollen, eingeschränkten oder keinen Zugriff auf die Systemeinstellungen haben sollen.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the work planning.</source>
        <translation>Welche Ebenen vollen, eingeschränkten oder keinen Zugriff auf die Arbeitsplanung haben sollen.</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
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
        <translation>Fen</translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Fen.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation>FenFläche</translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation>FenUmf.</translation>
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
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With/Without Time</source>
        <translation>Mit/ohne Zeit</translation>
    </message>
    <message>
        <source>Work Plan</source>
        <translation>Arbeitsplan</translation>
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
        <source>Work planning</source>
        <translation>Arbeitsplanung</translation>
    </message>
    <message>
        <source>Work technical supplementary percentage</source>
        <translation>Arbeitstechnischer Zuschlagsprozentsatz</translation>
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
        <source>Working area</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>In Arbeit...</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Arbeitsplan-Info</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Arbeitspläne</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation type="unfinished"></translation>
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
        <source>Worktypes and costs</source>
        <translation>Arbeitsarten und Kosten</translation>
    </message>
    <message>
        <source>Worktypes/Costs</source>
        <translation>Arbeitsarten/Kosten</translation>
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
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation type="unfinished"></translation>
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
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>Sie müssen ''Alle anzeigen'' wählen, bevor&#13;
Sie Aufgaben oder Methoden ändern</translation>
    </message>
    <message>
        <source>Zip-code, City</source>
        <translation>PLZ, Ort</translation>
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
        <source>[All]</source>
        <translation>[Alle]</translation>
    </message>
    <message>
        <source>[Assistant]</source>
        <translation>[Assistent]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation>[B]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Group A]</source>
        <translation>[Gruppe A]</translation>
    </message>
    <message>
        <source>[Group B]</source>
        <translation>[Gruppe B]</translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation>[Verborgen]</translation>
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
        <translation>[Keine]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Nicht verwendet]</translation>
    </message>
    <message>
        <source>[P%1: %2]</source>
        <translation>[P%1: %2]</translation>
    </message>
    <message>
        <source>[PT%1]</source>
        <translation>[PT%1]</translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation>[Per1: Methode-1]</translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation>[Per1: Methode-2]</translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation>[Per2: Methode-1]</translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation>[Per2: Methode-2]</translation>
    </message>
    <message>
        <source>[Period Type]</source>
        <translation>[Periodentyp]</translation>
    </message>
    <message>
        <source>[Plan Type]</source>
        <translation>[Plantyp]</translation>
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
        <source>[Some]</source>
        <translation>[Einige]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation>[Grundr.: Methode-1]</translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation>[Grundr.: Methode-2]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Supervisor]</source>
        <translation>[Vorarbeiter]</translation>
    </message>
    <message>
        <source>[Team]</source>
        <translation>[Team]</translation>
    </message>
    <message>
        <source>[Unassigned Filter]</source>
        <translation>[Filter nicht zugeordnet]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Nicht zugeordnet]</translation>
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
        <translation>[A]</translation>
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
        <source>changed to</source>
        <translation>geändert in</translation>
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
        <source>has Workplan, with IDX</source>
        <translation>hat Arbeitsplan mit IDX</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>hrs.</source>
        <translation>Std.</translation>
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
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²/hour:</source>
        <translation>m²/Stunde:</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation>Seite(n)</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>referens set to -1</source>
        <translation>Verweis auf -1 gesetzt</translation>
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
        <source>ver. </source>
        <translation>Ver. </translation>
    </message>
</context>
</TS>
