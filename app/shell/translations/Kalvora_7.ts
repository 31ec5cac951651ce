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
        <source>  Deleting:   %1</source>
        <translation>  Löschen:   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Neuberechnung:   %1</translation>
    </message>
    <message>
        <source>  Total: %1</source>
        <translation>  Gesamt: %1</translation>
    </message>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [PT-Abhängigkeit(*)]</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 markierte Objekt(e)</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (plantypunabhängig)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> Kein TabCon-Treiber gefunden ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> Kein Tablett angeschlossen ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> Kein WinTab32-Treiber gefunden ...</translation>
    </message>
    <message>
        <source> [%1 items selected]</source>
        <translation> [%1 Elemente ausgewählt]</translation>
    </message>
    <message>
        <source> ver.</source>
        <translation> Ver.</translation>
    </message>
    <message>
        <source>!! OBS OBS OBS !!&#13;
&#13;
You have marked a background graphics file. &#13;
&#13;
Are you sure that you want to delete this graphics file from your background?</source>
        <translation>!! ACHTUNG ACHTUNG ACHTUNG !!&#13;
&#13;
Sie haben eine Hintergrundgrafikdatei markiert. &#13;
&#13;
Möchten Sie diese Grafikdatei wirklich aus dem Hintergrund löschen?</translation>
    </message>
    <message>
        <source>"%1" [Included]</source>
        <translation>"%1" [eingeschlossen]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>"%1" [nicht eingeschl.]</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" ist kein Plantyp dieses Kunden: Geben Sie einen Plantyp von 0 bis 4 ein, den der Kunde verwendet.</translation>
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
        <source>%1
&#13;
&#13;To continue updating reports press Yes, to ignore all errors press Yes To All</source>
        <translation>%1
&#13;
&#13;Klicken Sie auf Ja, um die Aktualisierung der Berichte fortzusetzen, oder auf Ja, alle, um alle Fehler zu übergehen</translation>
    </message>
    <message>
        <source>%1 	 (No Time)</source>
        <translation>%1 	 (keine Zeit)</translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Geschätzte Zeit: %2    Verbleibende Zeit: %3</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)</source>
        <translation>%1   (%2/Sek.)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)      Estimated total time:  %3</source>
        <translation>%1   (%2/Sek.)      Geschätzte Gesamtzeit:  %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1  -  Departments</source>
        <translation>%1  -  Abteilungen</translation>
    </message>
    <message>
        <source>%1  -  Work Plans</source>
        <translation>%1  -  Arbeitspläne</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/Sek.)</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Anzahl: %2 Zeit: %3)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 Freitextteil(e) wurde(n) gefunden und gelöscht.</translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>%1 inaktive(r) Benutzer wurde(n) gefunden und bearbeitet.</translation>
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
        <source>%1 department(s) corrected</source>
        <translation>%1 Abteilung(en) korrigiert</translation>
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
        <source>%1 m² per hour</source>
        <translation>%1 m² pro Stunde</translation>
    </message>
    <message>
        <source>%1 m²/hour</source>
        <translation>%1 m²/Stunde</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, Periode %2</translation>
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
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 Summen %3 %4</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' ist unbekannt</translation>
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
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Hinzufügen  ...</translation>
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
        <translation>Gewählte Layer &amp;ein-/ausschalten</translation>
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
        <translation>&amp;Rahmen ein/aus</translation>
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
        <source>&amp;Next Room</source>
        <translation>&amp;Nächster Raum</translation>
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
        <source>&amp;Pan Mode</source>
        <translation>&amp;Verschiebemodus</translation>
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
        <source>&amp;Previous Room</source>
        <translation>&amp;Vorheriger Raum</translation>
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
        <source>&amp;Reset Calibration</source>
        <translation>Kal&amp;ibrierung zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>F&amp;ixpunkt zurücksetzen</translation>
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
        <source>&amp;Room Info</source>
        <translation>Raum&amp;info</translation>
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
        <source>&amp;Set Calibration</source>
        <translation>Kalibrierung s&amp;etzen</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Fixpunkt s&amp;etzen</translation>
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
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>Fläche abzi&amp;ehen</translation>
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
        <source>&amp;Zoom Mode</source>
        <translation>&amp;Zoommodus</translation>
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
        <source>( Cleaning Time /</source>
        <translation>( Reinigungszeit /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspektion /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Maschine /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Sonstige Arbeit, T.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Sonstige Arbeit, T.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Sonstige Arbeit, T.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Außenarbeiten /</translation>
    </message>
    <message>
        <source>( Quality inspec. /</source>
        <translation>( Qualitätsinsp. /</translation>
    </message>
    <message>
        <source>( Service Time /</source>
        <translation>( Servicezeit /</translation>
    </message>
    <message>
        <source>( Technical Time /</source>
        <translation>( Technikzeit /</translation>
    </message>
    <message>
        <source>( Window clean. /</source>
        <translation>( Fensterreinig. /</translation>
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
        <source>(If any)  Specific workplan(s)/department(s)</source>
        <translation>(Falls vorhanden)  Bestimmte Arbeitspläne/Abteilungen</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(Falls vorhanden) Bestimmte Auswahl, Typ 1 - Berichtsnamen im Bericht ändern?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(Falls vorhanden) Bestimmte Auswahl, Typ 2 - Berichtsnamen im Bericht ändern?</translation>
    </message>
    <message>
        <source>(No Time)</source>
        <translation>(Keine Zeit)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(Ursprünglich zeitbasiert: Zeit)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Einige)</translation>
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
        <source>2 times a year</source>
        <translation>2-mal jährlich</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3-mal jährlich</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 Wochen</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>4 times a year</source>
        <translation>4-mal jährlich</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation>400 dpi</translation>
    </message>
    <message>
        <source>6 times a year</source>
        <translation>6-mal jährlich</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>&lt; Browse for more ...&gt;</source>
        <translation>&lt; Weitere suchen ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Standardbenutzer &gt;&gt;</translation>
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
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Weitere suchen ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Arbeitsfläche  /  Arbeitszeit</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>Eine Datenbank mit diesem Namen ist bereits vorhanden, versuchen Sie einen anderen Namen.</translation>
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
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>Als Filter der angezeigten Rasterdaten ist eine bestimmte Auswahl (%1) gewählt.&#13;
Soll die Zeichnung vorübergehend nach der gewählten Auswahl (%2) benannt werden?</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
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
        <source>Abort</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Kalvora</source>
        <translation>Über Kalvora</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Acc. Levels</source>
        <translation>Zugr.ebenen</translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Nur einen gezeichneten "Raum" pro Erfassung zulassen.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Annahmebereich</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Angenommen ohne Inspektion</translation>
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
        <source>Access level information for current user:</source>
        <translation>Informationen zur Zugriffsebene des aktuellen Benutzers:</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Zugriffsebene:</translation>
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
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>Gemäß der Beschreibung der Norm DSF 2451 ist das Qualitätsprofil
für die Hygieneebene des gewählten hygienischen Raumtyps zu niedrig.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>Gemäß der Beschreibung der Norm DSF 2451 passt der gewählte hygienische Raumtyp
besser zu einem anderen Qualitätsprofil.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Aktion......</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Aktiviert</translation>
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
        <source>Active Area</source>
        <translation>Aktive Fläche</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Aktive Räume</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Aktives Enddatum</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Aktive Ebene</translation>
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
        <source>Actual period</source>
        <translation>Aktuelle Periode</translation>
    </message>
    <message>
        <source>Actual period alternative program id</source>
        <translation>Aktuelle Periode, alternatives Programm, ID</translation>
    </message>
    <message>
        <source>Actual period alternative program name</source>
        <translation>Aktuelle Periode, alternatives Programm, Name</translation>
    </message>
    <message>
        <source>Actual period average daily cost basis</source>
        <translation>Aktuelle Periode, durchschnittliche tägliche Kosten, Basis</translation>
    </message>
    <message>
        <source>Actual period average daily cost total</source>
        <translation>Aktuelle Periode, durchschnittliche tägliche Kosten, gesamt</translation>
    </message>
    <message>
        <source>Actual period average daily cost trim</source>
        <translation>Aktuelle Periode, durchschnittliche tägliche Kosten, Trim</translation>
    </message>
    <message>
        <source>Actual period average daily time basis</source>
        <translation>Aktuelle Periode, durchschnittliche tägliche Zeit, Basis</translation>
    </message>
    <message>
        <source>Actual period average daily time total</source>
        <translation>Aktuelle Periode, durchschnittliche tägliche Zeit, gesamt</translation>
    </message>
    <message>
        <source>Actual period average daily time trim</source>
        <translation>Aktuelle Periode, durchschnittliche tägliche Zeit, Trim</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 Name</source>
        <translation>Aktuelle Periode, normale Methode 1, Name</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 id</source>
        <translation>Aktuelle Periode, normale Methode 1, ID</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 id</source>
        <translation>Aktuelle Periode, normale Methode 2, ID</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 name</source>
        <translation>Aktuelle Periode, normale Methode 2, Name</translation>
    </message>
    <message>
        <source>Actual period program Code</source>
        <translation>Aktuelle Periode, Programmcode</translation>
    </message>
    <message>
        <source>Actual period program id</source>
        <translation>Aktuelle Periode, Programm, ID</translation>
    </message>
    <message>
        <source>Actual period program name</source>
        <translation>Aktuelle Periode, Programm, Name</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 id</source>
        <translation>Aktuelle Periode, gründliche Methode 1, ID</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 name</source>
        <translation>Aktuelle Periode, gründliche Methode 1, Name</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 id</source>
        <translation>Aktuelle Periode, gründliche Methode 2, ID</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 name</source>
        <translation>Aktuelle Periode, gründliche Methode 2, Name</translation>
    </message>
    <message>
        <source>Actual period trim method 1 Name</source>
        <translation>Aktuelle Periode, Trim-Methode 1, Name</translation>
    </message>
    <message>
        <source>Actual period trim method 1 id</source>
        <translation>Aktuelle Periode, Trim-Methode 1, ID</translation>
    </message>
    <message>
        <source>Actual period trim method 2 id</source>
        <translation>Aktuelle Periode, Trim-Methode 2, ID</translation>
    </message>
    <message>
        <source>Actual period trim method 2 name</source>
        <translation>Aktuelle Periode, Trim-Methode 2, Name</translation>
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
        <translation>Methoden zu mehreren ausgewählten Objekten hinzufügen</translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Notizzeile zu Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Risikopunkte hinzufügen</translation>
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
        <source>Add changes to the database.</source>
        <translation>Änderungen in die Datenbank übernehmen.</translation>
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
        <translation>Methode hinzufügen</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Methoden zu mehreren ausgewählten Objekten hinzufügen</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Objekt hinzufügen</translation>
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
        <translation>Raum wird hinzugefügt</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Zusätzliche Infos</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Zusatzanforderung</translation>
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
        <source>Adress</source>
        <translation>Adresse</translation>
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
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Alle </translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Alle (*.*)</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG-Bilddatei (*.jpg);;JPEG-Bilddatei (*.jpeg);;Bitmaps (*.bmp);;Symbole (*.ico);;Erweiterte Metadateien (*.emf);;Metadateien (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>Alle verfügbaren</translation>
    </message>
    <message>
        <source>All Periods</source>
        <translation>Alle Perioden</translation>
    </message>
    <message>
        <source>All Plantypes</source>
        <translation>Alle Plantypen</translation>
    </message>
    <message>
        <source>All assigned to workplans.</source>
        <translation>Vollständig Arbeitsplänen zugewiesen.</translation>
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
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Alle Daten gehen verloren, möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>Alle Ebenen?</translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Alle Perioden</translation>
    </message>
    <message>
        <source>All plantypes</source>
        <translation>Alle Plantypen</translation>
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
        <source>All types</source>
        <translation>Alle Typen</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>Alle Arbeitsarten</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Belegt: %1   Frei:%2</translation>
    </message>
    <message>
        <source>Alt P3</source>
        <translation>Alt. P3</translation>
    </message>
    <message>
        <source>Alt. %1</source>
        <translation>Alt. %1</translation>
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
        <source>Alt. Pgm.</source>
        <translation>Alt. Prg.</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. oder Pgm.</translation>
    </message>
    <message>
        <source>Alt. program</source>
        <translation>Alt. Programm</translation>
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
        <source>Alternate SQL User-DB Name</source>
        <translation>Alternativer Name der SQL-Benutzerdatenbank</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Alternativer Programmcode, Periode %1</translation>
    </message>
    <message>
        <source>Alternativ Id</source>
        <translation>Alternative ID</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Alternativer Name</translation>
    </message>
    <message>
        <source>Alternative level names</source>
        <translation>Alternative Ebenennamen</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Immer abrunden</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Immer abrunden (min. 1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Immer aufrunden</translation>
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
        <source>Amount used</source>
        <translation>Anzahl verwendet</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Beim Verbinden mit der Datenquelle ist ein Fehler aufgetreten, mit der Meldung:
&#13;%1
&#13;Klicken Sie auf OK, um eine andere zu verbinden, oder auf Abbrechen, um das Programm zu beenden!</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Beim Verbinden mit der Datenquelle ist ein Fehler aufgetreten, mit der Meldung:
&#13;Für diese Verbindungsart gibt es keine Datenschnittstelle.
&#13;Klicken Sie auf OK, um eine andere zu verbinden, oder auf Abbrechen, um das Programm zu beenden!</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Beim Öffnen der Datenbank ist ein Fehler aufgetreten:
&#13;
&#13;%1
&#13;
&#13;Klicken Sie auf OK, um eine andere zu verbinden, oder auf Abbrechen, um das Programm zu beenden!</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>Zeit für die letzte Bestätigung. Alle Daten gehen verloren, möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Winkel: %1°</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Korrektur auf folgende Angaben anwenden</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Änderungen übernehmen ...</translation>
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
        <source>Are you sure that you want do search (and expand) on ALL customers?</source>
        <translation>Möchten Sie wirklich ALLE Kunden durchsuchen (und aufklappen)?</translation>
    </message>
    <message>
        <source>Are you sure that you want expand ALL customers?</source>
        <translation>Möchten Sie wirklich ALLE Kunden aufklappen?</translation>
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
        <source>Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?&#13;
The affected "rooms" are shown as grayish marked on drawing.</source>
        <translation>Möchten Sie die Zeichnungsdaten (einschließlich Texte) aller gewählten Ebenen im Hauptbaum wirklich löschen?&#13;
Die betroffenen "Räume" sind in der Zeichnung gräulich markiert.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Möchten Sie die auf der Registerkarte Zeichnung markierte Grafik wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Möchten Sie die Texte der gewählten Objekte wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Möchten Sie dieses Periodenprofil wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Möchten Sie diese Adresse wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Möchten Sie diesen Kalender wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>Möchten Sie dieses Deckenelement wirklich löschen?</translation>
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
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Möchten Sie dieses Objekt&#13;
und seine verbundenen Elemente wirklich löschen?</translation>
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
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Möchten Sie die Arbeitstage des angezeigten Jahres wirklich auf die Kalendertage zurücksetzen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Möchten Sie den Textanker der gewählten Objekte wirklich zurücksetzen?</translation>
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
        <translation>Möchten Sie wirklich Raumzeichnungen &#13;
aus dem DXF-Layer anlegen:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Möchten Sie die gewählte Datei wirklich neu laden?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation>Möchten Sie die Arbeitsart-Verknüpfung aller ausgewählten Methoden wirklich ändern?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation>Möchten Sie die Arbeitsart-Zuordnung aller ausgewählten Objekte wirklich ändern?</translation>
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
        <translation>Flächenbasiert</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Flächenbasierte Berechnungsdaten, Min./m²</translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Flächenbasiert m/Zeit</translation>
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
        <source>Area total</source>
        <translation>Fläche gesamt</translation>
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
        <source>Area-/Simple Calc.</source>
        <translation>Flächen-/einf. Berechn.</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Flächenbasierte Datendarstellung.</translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Flächenbasierte Zeitdaten</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Fläche/Umfang</translation>
    </message>
    <message>
        <source>Area/Prod.</source>
        <translation>Fläche/Prod.</translation>
    </message>
    <message>
        <source>Area/Prod./Avg.</source>
        <translation>Fläche/Prod./Mittel</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Fläche/Produkt.</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Fläche/Produkt.(Tagesmittel)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Fläche/Arb.</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Fläche/Arb./Mittel</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Fläche/Arbeit</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Fläche/Arbeit(Tagesmittel)</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Fläche:</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Flächenbasierter Faktor</translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Pfeilcursor</translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Bei ungültiger Verknüpfung nachfragen</translation>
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
        <source>Assign</source>
        <translation>Zuordnen</translation>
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
        <source>Assign Selected Workplan(s)</source>
        <translation>Ausgewählte Arbeitspläne zuordnen</translation>
    </message>
    <message>
        <source>Assign Symbol</source>
        <translation>Symbol zuordnen</translation>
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
        <source>Assign basismodel:</source>
        <translation>Basismodell zuweisen:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Abteilung zuweisen:</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Mehrere Symbole zuordnen...</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Qualitätsprofil zuweisen:</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Ausgewählte 'Raum/Räume' dem aktiven Arbeitsplan zuordnen.</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Gewähltes Raster den mit dem Pinsel angeklickten Räumen zuordnen.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Gewähltes Symbol einem Raum zuordnen</translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Serviceprofil zuweisen:</translation>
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
        <source>Assign workplan:</source>
        <translation>Arbeitsplan zuweisen:</translation>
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
        <translation>Zugeordnete Arbeitspläne</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Zuordnen</translation>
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
        <translation>Zuordnungsfehler!</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Assistant ID</source>
        <translation>Assistent-ID</translation>
    </message>
    <message>
        <source>Assistant Name</source>
        <translation>Assistentenname</translation>
    </message>
    <message>
        <source>Assistant(s)</source>
        <translation>Assistent(en)</translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistenten</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation>Höchstens %1 Einträge können markiert werden.</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Authentifizierung:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Automatisch erstellen</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Autoinspektion</translation>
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
        <translation>Automatisch</translation>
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
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Überschreiben einer zuvor geschriebenen Datei automatisch zulassen  -  Warnung ! </translation>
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
        <source>Automatic log-in activated...</source>
        <translation>Automatische Anmeldung aktiviert...</translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>PDF automatisch im Dokumentordner des Kunden ablegen, falls vorhanden, sonst im Datenbankordner.</translation>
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
        <source>Automatically select new room after drawing</source>
        <translation>Neuen Raum nach der Zeichnung automatisch wählen</translation>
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
        <source>Available</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Durchschn. Tageszeit</translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Mittelwerte</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Durchschnittliche tägliche Kosten</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Durchschnittliche tägliche Kosten</translation>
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
        <source>Average daily production area</source>
        <translation>Durchschnittliche tägliche Produktionsfläche</translation>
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
        <source>Average daily working area</source>
        <translation>Durchschnittliche tägliche Arbeitsfläche</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Durchschnittliche tägliche Arbeitsfläche, #</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Durchschnittliche tägliche Arbeitsfläche, m²</translation>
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
        <source>Avg. daily time</source>
        <translation>Ø tägl. Zeit</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Durchschn. Produktion</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>Ergebnisse ausstehend</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Achsen, Raster und Hilfslinien</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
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
        <source>Basic round</source>
        <translation>Grundrunde</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>&amp;Basismodelle</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>Basis Model(s)</source>
        <translation>Basismodell(e)</translation>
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
        <source>Basis Set conn.</source>
        <translation>Zuord. Basisset</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Basissets</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Basismodelle</translation>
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
        <translation>Basis/Trim</translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Basismodel area-based data representation.</source>
        <translation>Flächenbasierte Datendarstellung des Basismodells.</translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Basismodell-Konvertierungsdatei:</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Objektbasierte Datendarstellung des Basismodells.</translation>
    </message>
    <message>
        <source>Basismodel simple-based data representation.</source>
        <translation>Einfache Datendarstellung des Basismodells.</translation>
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
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Da der Kunde eine oder mehrere gesperrte Ebenen hat, läuft die Endberechnung mehrmals, um ein genaues Ergebnis zu erhalten.</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Dahinter</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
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
        <source>Blending (fade):</source>
        <translation>Überblenden (Fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Überblendfunktion</translation>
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
        <source>Bold single</source>
        <translation>Fett einfach</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Basis- und Trimarbeit</translation>
    </message>
    <message>
        <source>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</source>
        <translation>Fensterparameter werden sowohl im Basismodell&#13;
als auch im Basismodell der Fensterreinigung verwendet.&#13;
&#13;
Bitte beachten Sie, dass dieser Parameter beide Berechnungen beeinflusst.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Niederlassung</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Building Floors</source>
        <translation>Gebäudeetagen</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Gebäudegruppe</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>Gebäude-ID</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Gebäudename</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Gebäudeteil</translation>
    </message>
    <message>
        <source>Building floor shifts</source>
        <translation>Etagenwechsel</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Etagenwechsel (+ abwärts)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Gebäudeetagen</translation>
    </message>
    <message>
        <source>Building group</source>
        <translation>Gebäudegruppe</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Gebäudenummer</translation>
    </message>
    <message>
        <source>Building part</source>
        <translation>Gebäudeteil</translation>
    </message>
    <message>
        <source>Building shifts</source>
        <translation>Gebäudewechsel</translation>
    </message>
    <message>
        <source>Building shifts (+ return)</source>
        <translation>Gebäudewechsel (+ Rückweg)</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Alle Gebäude</translation>
    </message>
    <message>
        <source>Buildings, floors and rooms</source>
        <translation>Gebäude, Etagen und Räume</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>Aber auf der Ebene AUSGESCHALTET!</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Prüfung auf laufendes Programm überspringen</translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - Achsen, Raster und Hilfslinien.....</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAD - Überschriften der Rastertypen</translation>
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
        <translation>CAD-Optionen</translation>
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
        <translation>CAD-Optionen (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>CEILING</source>
        <translation>DECKE</translation>
    </message>
    <message>
        <source>Calc. And Draw Details</source>
        <translation>Berechnungs- und Zeichnungsdetails</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Kumulierte Parameter werden berechnet...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Kumulierte Summen werden berechnet...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Kumulierte Summen werden berechnet... %1/%2</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Flächen berechnen ein/aus (professionell / Entwurf)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Maßstab berechnen</translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Alle Elemente (Inventar, Wand usw.) als flächenbasierte Elemente berechnen (größere Fläche = mehr Zeit)</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Folgende Plantyp(en) berechnen</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Länge berechnen: 1. Punkt setzen ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Länge berechnen: nächsten Punkt setzen ...</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Ebene nach Änderung und Speichern berechnen.</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Neuen Maßstab berechnen: 1. Punkt setzen ... (auf dem Digitizer)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Neuen Maßstab berechnen: 2. Punkt setzen ... (auf dem Digitizer)</translation>
    </message>
    <message>
        <source>Calculate object as area-based</source>
        <translation>Objekt flächenbasiert berechnen</translation>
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
        <source>Calculation - Other</source>
        <translation>Berechnung - Sonstiges</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Berechnung - Produktion</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Berechnungsdaten</translation>
    </message>
    <message>
        <source>Calculation factor</source>
        <translation>Berechnungsfaktor</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>Die Berechnung der Gemeinschaftsfläche erfolgt ...</translation>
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
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Kalibrierung: 1. Punkt setzen ... (auf dem Digitizer)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Kalibrierung: 2. Punkt setzen ... (auf dem Digitizer)</translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Die ausgewählte Ebene kann nicht verschoben werden. Sie hat dieselbe Benutzer-ID wie eine andere unter "Neues übergeordnetes Element".</translation>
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
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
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
        <translation>Datei "%1" kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Datei "%1" kann nicht geöffnet werden. %2</translation>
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
        <source>Cannot write the file. %1</source>
        <translation>Die Datei kann nicht geschrieben werden. %1</translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Feststelltaste: EIN</translation>
    </message>
    <message>
        <source>Cei</source>
        <translation>Dec</translation>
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
        <source>Ceiling id</source>
        <translation>Decken-ID</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Deckenmethode</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Deckenname</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Deckentypen &amp; Methoden, einschließlich deckengebundenem Inventar</translation>
    </message>
    <message>
        <source>Cell place outside the sheet: %1</source>
        <translation>Zellposition außerhalb des Blatts: %1</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Hintergrund ändern</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Farbe(n) a&amp;utomatisch ändern</translation>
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
        <translation>Ordner wechseln</translation>
    </message>
    <message>
        <source>Change ISO Codes</source>
        <translation>ISO-Codes ändern</translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Kenn&amp;wort ändern</translation>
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
        <source>Change Tabsheet Position to...</source>
        <translation>Position der Registerkarten ändern in...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Stil der Registerkarten ändern in...</translation>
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
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Arbeitsart ändern (für ausgewählte Objekte)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Arbeitsart ändern (bei ausgewählten Methoden)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Hintergrund ändern</translation>
    </message>
    <message>
        <source>Change customer database location</source>
        <translation>Speicherort der Kundendatenbank ändern</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Änderungsordner:</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Schriftart ändern...</translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Format ändern</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Falsche Programmcodes berichtigen?</translation>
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
        <source>Change or Create a New Customerdatabase</source>
        <translation>Kundendatenbank wechseln oder neu anlegen</translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Anzeigemodus ändern</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Textinfo der Räume ändern, die nicht&#13;
unter eine "bestimmte" Auswahl unten fallen.</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Benutzerindex ändern</translation>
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
        <source>Change timeformat</source>
        <translation>Zeitformat ändern</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Ändern in ID</translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Speicherort der Benutzerdatenbank ändern</translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Wert ändern</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Vorgenommene Änderungen</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Es wurden Änderungen vorgenommen, die die Gesamtberechnung beeinflussen.&#13;
Kunde neu berechnen?</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Zeichnungsfläche(n) ändern ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Zeichnungsqualität ändern ...</translation>
    </message>
    <message>
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Das Ändern der Infos betrifft alle kundenbezogenen Ebenen!&#13;
Ist das richtig?</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>HKEY_CLASSES_ROOT auf SQLOLEDB-Enumeratoren prüfen</translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Eindeutige Indizes prüfen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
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
        <source>Checking data...</source>
        <translation>Daten werden geprüft...</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>Eindeutige Indizes werden geprüft</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Website wird nach Aktualisierungen durchsucht.  Bitte warten...</translation>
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
        <translation>Wählen Sie, wie das Einfügen des Elements behandelt werden soll:</translation>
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
        <source>Circumf.</source>
        <translation>Umf.</translation>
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
        <source>Circumference based w/time</source>
        <translation>Umfangbasiert m/Zeit</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Reinig.tage</translation>
    </message>
    <message>
        <source>Clean.days, act.per.</source>
        <translation>Reinig.tage, akt. Per.</translation>
    </message>
    <message>
        <source>Clean.days, period 1</source>
        <translation>Reinig.tage, Periode 1</translation>
    </message>
    <message>
        <source>Clean.days, period 2</source>
        <translation>Reinig.tage, Periode 2</translation>
    </message>
    <message>
        <source>Clean.days, period 3</source>
        <translation>Reinig.tage, Periode 3</translation>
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
        <source>Cleaning Days</source>
        <translation>Reinigungstage</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Reinigungsrunde</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Reinigungstage</translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Reinigungstechnischer Zuschlag in Prozent</translation>
    </message>
    <message>
        <source>Cleaning, Technical, Machine</source>
        <translation>Reinigung, Technik, Maschine</translation>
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
        <translation>Alle ausgewählten leeren</translation>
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
        <source>Close the form</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Das gewählte Digitizerprofil schließen</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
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
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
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
        <source>Collapse</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Farbzuordnung (automatisch)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Farbe ein/aus</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Farbverlauf - vom gewählten zum untersten Eintrag</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Farbverlauf - vom obersten zum untersten Eintrag</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Farbverlauf - vom obersten zum gewählten Eintrag</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Farbverlauf - vom obersten über den gewählten (Bezugspunkt) zum untersten Eintrag</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Farben (V/H)</translation>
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
        <source>Column(s)</source>
        <translation>Spalte(n)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Spalte(n):</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-Anschluss</translation>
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
        <source>Comment/Link</source>
        <translation>Kommentar/Link</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Kommentar/Notiz</translation>
    </message>
    <message>
        <source>CommentField</source>
        <translation>Kommentarfeld</translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Kommentare &amp; Notizen</translation>
    </message>
    <message>
        <source>Comments and notes</source>
        <translation>Kommentare und Notizen</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Berechnung der Gemeinschaftsfläche</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>Gemeinschaftsfläche wird berechnet auf:</translation>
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
        <source>Connected levels:</source>
        <translation>Verknüpfte Ebenen:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Verbindungseigenschaften</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Zuordnungen</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Verbindungen zwischen den Methoden des Basismodells und dem Boden.</translation>
    </message>
    <message>
        <source>Consultant</source>
        <translation>Berater</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Kontakt %1</translation>
    </message>
    <message>
        <source>Contact Data</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Kontakttypen</translation>
    </message>
    <message>
        <source>Contact names</source>
        <translation>Kontaktnamen</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Wenden Sie sich an Ihren Produktservice und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Registerkarte Kontakte sichtbar?</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Zei&amp;chnung fortsetzen</translation>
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
        <source>Copy (and overwrite) doornumber</source>
        <translation>Türnummer kopieren (und überschreiben)</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Kopieren - Markierter Text im PDF-Reader kann in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Zeichnung in Ebene kopieren</translation>
    </message>
    <message>
        <source>Copy Methods From PlanType %1</source>
        <translation>Methoden aus Plantyp %1 kopieren</translation>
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
        <source>Copy Object Details From Workplan</source>
        <translation>Objektdetails aus Arbeitsplan kopieren</translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Plantypen kopieren</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Objektdetails des ausgewählten Basismodells in alle ausgewählten Basismodelle kopieren (in dieser Ansicht).</translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Objektdetails des ausgewählten Arbeitsplans in alle ausgewählten Arbeitspläne kopieren (in dieser Ansicht).</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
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
        <source>Copy selected levels id to (door)number</source>
        <translation>ID der ausgewählten Ebenen in (Tür-)Nummer kopieren</translation>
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
        <translation>Wird kopiert</translation>
    </message>
    <message>
        <source>Copying database, this may take several minutes.</source>
        <translation>Die Datenbank wird kopiert, das kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Das Kopieren der Plantyp-Daten betrifft alle kundenbezogenen Ebenen!&#13;
Ist das richtig?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Kopieren... (Esc zum Abbrechen)</translation>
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
        <translation>Korrektur</translation>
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
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Kosten pro Stunde für die "Kostengruppe %1" des aktuellen Kunden</translation>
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
        <source>Cost, basis</source>
        <translation>Kosten, Basis</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Kosten, gesamt</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Kosten, Trim</translation>
    </message>
    <message>
        <source>Cost/hour</source>
        <translation>Kosten/Stunde</translation>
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
        <source>Costs, split on periods, object- and worktype</source>
        <translation>Kosten, aufgeteilt nach Perioden, Objekt- und Arbeitsart</translation>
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
        <source>Create a new database</source>
        <translation>Neue Datenbank anlegen</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Ordner anlegen</translation>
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
        <source>Create new room</source>
        <translation>Neuen Raum anlegen</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Räume mit Zeichnung aus dem aktiven DXF-Layer mit "geschlossenen Polylinien" anlegen</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Neue Ebene anlegen</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Erstellt: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Räume aus DXF anlegen</translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Neuen Ordner anlegen</translation>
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
        <translation>Cts-Flusssteuerung der Ausgabe</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Curr. factor</source>
        <translation>Akt. Faktor</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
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
        <translation>Aktuelle Fläche</translation>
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
        <source>Current date</source>
        <translation>Aktuelles Datum</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Aktueller Speicherort:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Aktuelles Objekt</translation>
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
        <source>Current status</source>
        <translation>Aktueller Status</translation>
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
        <source>Customer Bound</source>
        <translation>Kundengebunden</translation>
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
        <translation>Kundenname</translation>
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
        <source>Customer Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the cusomer related documents.</source>
        <translation>Ordner des Kunden.&#13;
&#13;
[Linksklick] Ordner öffnen, um die enthaltenen Dateien anzuzeigen.&#13;
[Rechtsklick] Ordner für die Dokumente des Kunden auswählen.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Kundensuche</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Dem Kunden fehlen nötige Verbindungen</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>Die Informationsdatei der Kundendatenbank existiert nicht!</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Kundendatenbank:
%1</translation>
    </message>
    <message>
        <source>Customer group</source>
        <translation>Kundengruppe</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundennummer</translation>
    </message>
    <message>
        <source>Customer part</source>
        <translation>Kundenteil</translation>
    </message>
    <message>
        <source>Customer related</source>
        <translation>Kundenbezogen</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Kundenbezogene ISO-Code-Namen</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Kundenbezogene Kontaktnamen</translation>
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
        <source>Customers Image/Photo Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the customer related images/photos.</source>
        <translation>Ordner für Bilder/Fotos des Kunden.&#13;
&#13;
[Linksklick] Ordner öffnen, um die enthaltenen Dateien anzuzeigen.&#13;
[Rechtsklick] Ordner für die Bilder/Fotos des Kunden auswählen.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut not copy a file, try again.</source>
        <translation>Eine Datei konnte nicht kopiert werden, bitte erneut versuchen.</translation>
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
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>HINTERGRUNDGRAFIKDATEI LÖSCHEN</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>GRAFIK DER IM HAUPTBAUM MARKIERTEN EBENEN LÖSCHEN</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>DXF-Zeichnung (*.DXF)</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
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
        <source>Darken selected levels while grid is on.</source>
        <translation>Ausgewählte Ebenen abdunkeln, solange das Raster eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Datenreparatur</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Datenverbindung</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Datenverbindung - Kundendatenbank auswählen...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Datenverbindung - Server auswählen...</translation>
    </message>
    <message>
        <source>Data in directory:
&#13;#s#
&#13;
&#13;is from an older version of Kalvora.
&#13;The data will be updated to the required version.
&#13;
&#13;To prevent any errors from occuring, be sure that you have a backup of this data.
&#13;Do not continue before you are sure !!
&#13;
&#13;Kalvora will also try to create a backup,
&#13;The backup will be placed in
&#13;#d#
&#13;
&#13;BUT DO NOT USE THIS AS THE ONLY BACKUP !!
&#13;Brinlow disclaim any responsibility for any data loss
&#13;due to the update. You are doing these on your own responsibility!
&#13;
&#13;THEREFORE BE SURE THAT YOU HAVE YOUR OWN BACKUP BEFORE PROCEEDING !!</source>
        <translation>Die Daten im Ordner:
&#13;#s#
&#13;
&#13;stammen aus einer älteren Version von Kalvora.
&#13;Die Daten werden auf die erforderliche Version aktualisiert.
&#13;
&#13;Um Fehler zu vermeiden, stellen Sie sicher, dass Sie eine Sicherung dieser Daten haben.
&#13;Fahren Sie erst fort, wenn Sie sicher sind !!
&#13;
&#13;Kalvora versucht ebenfalls, eine Sicherung anzulegen,
&#13;Die Sicherung wird abgelegt in
&#13;#d#
&#13;
&#13;VERWENDEN SIE DIESE ABER NICHT ALS EINZIGE SICHERUNG !!
&#13;Brinlow übernimmt keine Verantwortung für Datenverluste
&#13;durch die Aktualisierung. Sie handeln auf eigene Verantwortung!
&#13;
&#13;STELLEN SIE DAHER SICHER, DASS SIE EINE EIGENE SICHERUNG HABEN, BEVOR SIE FORTFAHREN !!</translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Die Daten werden als m²-basierte Daten berechnet.</translation>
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
        <source>Database Dates</source>
        <translation>Datenbankdaten</translation>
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
        <source>Database management</source>
        <translation>Datenbankverwaltung</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Datenbankoptionen</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Databases on other servers can't be deleted.</source>
        <translation>Datenbanken auf anderen Servern können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>Datums-ID  (z. B. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Datumsmaske</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Datum: #1   Zeit: #2   /#3</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Tag(e)</translation>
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
        <source>Days per. year</source>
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
        <translation>Dezimalstellen</translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Dezimeter</translation>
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
        <translation>Liste der Standardschriften</translation>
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
        <source>Default object-/worktypes</source>
        <translation>Standard-Objekt-/Arbeitsarten</translation>
    </message>
    <message>
        <source>Default room texts</source>
        <translation>Raumstandardtexte</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Standardmäßig gewählter Wert:</translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Standard-Arbeitszuordnung</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Defaults for this page</source>
        <translation>Standardwerte für diese Seite</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Standardwerte für alle Seiten</translation>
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
        <source>Delete (Del)</source>
        <translation>Löschen (Entf)</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>ALLE Zeichnungsdaten der ausgewählten Raum/Räume löschen</translation>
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
        <source>Delete Drawing</source>
        <translation>Zeichnung löschen</translation>
    </message>
    <message>
        <source>Delete Last Point</source>
        <translation>Letzten Punkt löschen</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Ausschnitt löschen</translation>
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
        <source>Delete connection to picture.</source>
        <translation>Verbindung zum Bild löschen.</translation>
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
        <source>Delete database(es)</source>
        <translation>Datenbank(en) löschen</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Freitextinformationen löschen</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Ungültige Verknüpfungen löschen</translation>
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
        <source>Delete selected file</source>
        <translation>Ausgewählte Datei löschen</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Blatt löschen</translation>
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
        <source>Delete user</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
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
        <source>Deleting Marked Graphics</source>
        <translation>Markierte Grafik löschen</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Objekt löschen?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Ausgewählte löschen</translation>
    </message>
    <message>
        <source>Dep.</source>
        <translation>Abt.</translation>
    </message>
    <message>
        <source>Dep. %1</source>
        <translation>Abt. %1</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Department %1</source>
        <translation>Abteilung %1</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Abteilung A</translation>
    </message>
    <message>
        <source>Department A ID</source>
        <translation>Abteilung A, ID</translation>
    </message>
    <message>
        <source>Department A Name</source>
        <translation>Abteilung A, Name</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Abteilung B</translation>
    </message>
    <message>
        <source>Department B ID</source>
        <translation>Abteilung B, ID</translation>
    </message>
    <message>
        <source>Department B Name</source>
        <translation>Abteilung B, Name</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Abteilung C</translation>
    </message>
    <message>
        <source>Department C ID</source>
        <translation>Abteilung C, ID</translation>
    </message>
    <message>
        <source>Department C Name</source>
        <translation>Abteilung C, Name</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Abteilung D</translation>
    </message>
    <message>
        <source>Department D ID</source>
        <translation>Abteilung D, ID</translation>
    </message>
    <message>
        <source>Department D Name</source>
        <translation>Abteilung D, Name</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Abteilung E</translation>
    </message>
    <message>
        <source>Department E ID</source>
        <translation>Abteilung E, ID</translation>
    </message>
    <message>
        <source>Department E Name</source>
        <translation>Abteilung E, Name</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Abteilung F</translation>
    </message>
    <message>
        <source>Department F ID</source>
        <translation>Abteilung F, ID</translation>
    </message>
    <message>
        <source>Department F Name</source>
        <translation>Abteilung F, Name</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Abteilung G</translation>
    </message>
    <message>
        <source>Department G ID</source>
        <translation>Abteilung G, ID</translation>
    </message>
    <message>
        <source>Department G Name</source>
        <translation>Abteilung G, Name</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Abteilung H</translation>
    </message>
    <message>
        <source>Department H ID</source>
        <translation>Abteilung H, ID</translation>
    </message>
    <message>
        <source>Department H Name</source>
        <translation>Abteilung H, Name</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Abteilung I</translation>
    </message>
    <message>
        <source>Department I ID</source>
        <translation>Abteilung I, ID</translation>
    </message>
    <message>
        <source>Department I Name</source>
        <translation>Abteilung I, Name</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Abteilung J</translation>
    </message>
    <message>
        <source>Department J ID</source>
        <translation>Abteilung J, ID</translation>
    </message>
    <message>
        <source>Department J Name</source>
        <translation>Abteilung J, Name</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Abteilungsauswahl</translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Einstellungen für Abteilungstypnamen</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Abteilung hinzufügen</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Abteilungszuordnung</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Abteilungsdaten</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Abteilungsfaktor</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Abteilungsfaktoren</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Abteilungsprozentsatz</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Abteilungsbezogene Kosten</translation>
    </message>
    <message>
        <source>Department, Type %1</source>
        <translation>Abteilung, Typ %1</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Abteilungen</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Abteilungen, Typ %1</translation>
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
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Beschreibungen............</translation>
    </message>
    <message>
        <source>Detail reg.</source>
        <translation>Detailerf.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Details  [%1 Marked]</source>
        <translation>Details  [%1 markiert]</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Entw.-Optionen</translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>&amp;Entwickler</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Optionen für Entwickler</translation>
    </message>
    <message>
        <source>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</source>
        <translation>Achtung Abweichung !!
Der gewählte hygienische Raumtyp weicht von der Einstellung des Basismodells ab.

Doppelklicken, um die Einstellungen aus dem Basismodell zu übernehmen.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>Achtung Abweichung !!
Die Frequenz weicht von der Einstellung des Serviceprofils ab.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>Achtung Abweichung !!
Das Programm weicht von der Einstellung des Serviceprofils ab.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>Achtung Abweichung !!
Das Qualitätsprofil weicht von der Einstellung des Serviceprofils ab.</translation>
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
        <source>Digitizer button assigning</source>
        <translation>Zuordnung der Digitizertasten</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>ID-Nummer des Digitizerprofils</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Name des Digitizerprofils (Doppelklick wählt ein Standardprofil)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizereinstellungen</translation>
    </message>
    <message>
        <source>Dimensions (Area etc.)</source>
        <translation>Abmessungen (Fläche usw.)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>Ordner oder Datenbank ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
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
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Anzeigeformat</translation>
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
        <source>Do NOT copy to locked levels!</source>
        <translation>NICHT in gesperrte Ebenen kopieren!</translation>
    </message>
    <message>
        <source>Do NOT recalculate locked levels!</source>
        <translation>Gesperrte Ebenen NICHT neu berechnen!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>NICHT auf gesperrte Ebenen übernehmen!</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Keine Methoden automatisch verbinden.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Std.-Trimarbeit ausführen</translation>
    </message>
    <message>
        <source>Do you want to apply changes to the marked rooms?</source>
        <translation>Möchten Sie die Änderungen auf die markierten Räume anwenden?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Möchten Sie allen markierten Räumen Symbole zuordnen?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Möchten Sie %1 markierte Objekt(e) ändern in: %2?</translation>
    </message>
    <message>
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>Möchten Sie die Einstellungen für kurze und lange Frequenz-&#13;
beschreibungen aus Ihren Standardeinstellungen laden?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Möchten Sie die Fläche(n) der markierten Objekte neu berechnen?</translation>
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
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Download ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Andocken</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Neben dem Hauptbaum andocken</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Links der Zeichnung andocken</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Rechts der Zeichnung andocken</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Wieder andocken</translation>
    </message>
    <message>
        <source>Don't include methods</source>
        <translation>Keine Methoden einbeziehen</translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Nicht neu berechnen</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Auswahl nicht ausführen</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Kategorieangaben nicht speichern.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Änderungen nicht speichern.</translation>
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
        <source>Don't show any warning</source>
        <translation>Keine Warnung anzeigen</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>Diese Meldung nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Don't use any trim calculation on customer</source>
        <translation>Keine Trim-Berechnung beim Kunden verwenden</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fertig...</translation>
    </message>
    <message>
        <source>Door no</source>
        <translation>Türnr.</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Doppellinie</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation>Doppelte Einträge in den NIR-Risikopunktdaten der Inspektion gefunden - sie werden vor dem Import gelöscht!</translation>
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
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>&amp;Linien zeichnen</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>Wände zei&amp;chnen</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Zeichnungswerkzeuge</translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Zeichnungsformat</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Zeichnungsname:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Zeichnungseigenschaften</translation>
    </message>
    <message>
        <source>Drawing related text</source>
        <translation>Text zur Zeichnung</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Zeichnung(en) vorhanden</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Zeichnung/Legende</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Zeichnungen</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Gezeichnet</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Dsr-Flusssteuerung der Ausgabe</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr-Flusssteuerung der Eingabe</translation>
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
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>FEHLER! - Spalte bereits verwendet!</translation>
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
        <source>Edit Instructions</source>
        <translation>Anweisungen bearbeiten</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Periodenprofil bearbeiten </translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Ausschnitt bearbeiten</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation>Blatt bearbeiten</translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Raster bearbeiten</translation>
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
        <translation>Blatt bearbeiten</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Leere Zeichenfolge</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Änderung der "Eingabeart" ermöglichen</translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Komprimierung für kleinere Dateien einschalten (zeitaufwendig)</translation>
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
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Endcalculation</source>
        <translation>Endberechnung</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Endberechnung   (%1  %2)  [aktiver Plantyp]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Endberechnungsfaktor</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Für diesen Plantyp gibt es einen Endberechnungsfaktor,&#13;
der jedoch deaktiviert ist.&#13;
&#13;
Klicken, um den Faktor wieder zu aktivieren.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Für diesen Plantyp gibt es einen Endberechnungsfaktor.&#13;
Klicken, um den Faktor zu deaktivieren.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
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
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Suchtext hier eingeben...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error accessing data set</source>
        <translation>Fehler beim Zugriff auf die Datenmenge</translation>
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
        <source>Error changing Alternate SQL User-DB Name!</source>
        <translation>Fehler beim Ändern des alternativen Namens der SQL-Benutzerdatenbank!</translation>
    </message>
    <message>
        <source>Error color, general errors in input/output</source>
        <translation>Fehlerfarbe, allgemeine Fehler bei Ein-/Ausgabe</translation>
    </message>
    <message>
        <source>Error completing job</source>
        <translation>Fehler beim Abschließen des Auftrags</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>Fehler beim Anlegen des Ordners!</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Fehler beim Auflösen aller Listen</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Fehler beim Suchen des Schemas der Stichprobenebenen</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Fehler beim Import.</translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Fehler in der Programminfo!!!!</translation>
    </message>
    <message>
        <source>Error in calculated length</source>
        <translation>Fehler in der berechneten Länge</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Fehler im Maßstab</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Fehler im Ausschnitt</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Fehler bei der Größenauswahl</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Fehler im Zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation>Fehlerinfo...</translation>
    </message>
    <message>
        <source>Error loading data, with message:</source>
        <translation>Fehler beim Laden der Daten, mit der Meldung:</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>Fehler beim Laden der Liste!</translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Fehler beim Lesen der Zeichnung mit der Meldung:</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Fehler bei der Neuberechnung der Ebenen.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Fehler bei der Neuberechnung der Arbeitspläne.</translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Fehler beim Speichern der Zeiten</translation>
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
        <source>Error updating Area totals</source>
        <translation>Fehler beim Aktualisieren der Flächensummen</translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Fehler beim Aktualisieren des Berichts %1
&#13;Fehlermeldung: </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>Fehler beim Aktualisieren der Systemberichte!
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Fehler!!!</translation>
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
        <source>Even</source>
        <translation>Gerade</translation>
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
        <source>Ex</source>
        <translation>Exp</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Arbeitsplan ausschließen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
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
        <translation>CAD-Optionen exportieren</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>CAD-Optionen exportieren...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>CAD-Optionen exportieren</translation>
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
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Inspektionsergebnis als CSV exportiert</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Externe Zeichnungen</translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Externe Zeichnungen ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormate</translation>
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
        <source>Facsimile</source>
        <translation>Telefax</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Factor for calculated ceiling objects.</source>
        <translation>Faktor für berechnete Deckenobjekte.</translation>
    </message>
    <message>
        <source>Factor for calculated floor objects.</source>
        <translation>Faktor für berechnete Bodenobjekte.</translation>
    </message>
    <message>
        <source>Factor for calculated inventory objects.</source>
        <translation>Faktor für berechnete Inventarobjekte.</translation>
    </message>
    <message>
        <source>Factor for calculated outdoor objects.</source>
        <translation>Faktor für berechnete Außenobjekte.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Faktor für berechnete Zusatzzeit.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Faktor für berechnete Wandobjekte.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Faktor für berechnete Fensterobjekte.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Faktorinfo</translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Faktorinformationen</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Faktoren</translation>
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
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>Feld '%1' nicht gefunden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>Dateiversion: </translation>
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
        <source>Find Customer...</source>
        <translation>Kunde suchen...</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Ers&amp;ten finden</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Inaktive Benutzer suchen...</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Räume des markierten Ausschnitts suchen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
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
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>"Eindeutige ID"-Probleme beim Kunden beheben</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Fixpunkt: 1. Punkt setzen ... (auf dem Bildschirm)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Fixpunkt: 2. Punkt setzen ... (auf dem Digitizer)</translation>
    </message>
    <message>
        <source>Flat Buttons</source>
        <translation>Flache Schaltflächen</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Hintergrund- und Vordergrundfarbe tauschen</translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Bod</translation>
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
        <translation>Gleitkommadivision durch Null</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Floor And Floor Method</source>
        <translation>Boden und Bodenmethode</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Etagengruppe</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>Etagen-ID</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>Etagen-ID(s)</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Etagenname</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Etagenname(n)</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Etagenteil</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation>Bodenset</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Bodenart</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Bodenart(en)</translation>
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
        <source>Floor group</source>
        <translation>Bodengruppe</translation>
    </message>
    <message>
        <source>Floor id</source>
        <translation>Boden-ID</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Boden-Info</translation>
    </message>
    <message>
        <source>Floor info-tab visible?</source>
        <translation>Registerkarte Bodeninfo sichtbar?</translation>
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
        <source>Floor name</source>
        <translation>Bodenname</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Etagennummer</translation>
    </message>
    <message>
        <source>Floor part</source>
        <translation>Bodenteil</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Bodenart</translation>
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
        <source>Floor type name</source>
        <translation>Bodenartname</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Bodenarten</translation>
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
        <source>Floors</source>
        <translation>Etagen</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>Beziehung der Bodenart zu den Räumen!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Flusssteuerung</translation>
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
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folder Link</source>
        <translation>Ordnerverknüpfung</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>Der Ordner ist NICHT vorhanden !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>Der Ordner ist vorhanden und in Ordnung</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Ordnerpfad</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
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
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Schriften.....</translation>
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
        <source>For period(s)</source>
        <translation>Für Periode(n)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Damit die Änderung wirksam wird, muss das Programm neu gestartet werden</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Änderung der "Eindeutigen ID" der ausgewählten Ebenen erzwingen</translation>
    </message>
    <message>
        <source>FormFactorInfo</source>
        <translation>Faktorinfo</translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Teams</translation>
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
        <source>Found: %1 &#13;
&#13;
</source>
        <translation>Gefunden: %1 &#13;
&#13;
</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Rahmenstil</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Rahmenstärke</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Rahmenbreite</translation>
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
        <source>Free Text</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>Free time</source>
        <translation>Freie Zeit</translation>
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
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>Frequenz&amp;tabelle</translation>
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
        <translation>Freq.profil</translation>
    </message>
    <message>
        <source>Freq./pgm.code factor</source>
        <translation>Freq./Prg.code-Faktor</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Frequenzprofile</translation>
    </message>
    <message>
        <source>Freqs</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frequenzen</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>Frequenz-ID %1</translation>
    </message>
    <message>
        <source>Frequency &amp;Table ...</source>
        <translation>Frequenz&amp;tabelle ...</translation>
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
        <source>Frequency ceiling id</source>
        <translation>Frequenz Decke, ID</translation>
    </message>
    <message>
        <source>Frequency ceiling name</source>
        <translation>Frequenz Decke, Name</translation>
    </message>
    <message>
        <source>Frequency floor id</source>
        <translation>Frequenz Boden, ID</translation>
    </message>
    <message>
        <source>Frequency floor name</source>
        <translation>Frequenz Boden, Name</translation>
    </message>
    <message>
        <source>Frequency inventory id</source>
        <translation>Frequenz Inventar, ID</translation>
    </message>
    <message>
        <source>Frequency inventory name</source>
        <translation>Frequenz Inventar, Name</translation>
    </message>
    <message>
        <source>Frequency outdoor id</source>
        <translation>Frequenz Außen, ID</translation>
    </message>
    <message>
        <source>Frequency outdoor name</source>
        <translation>Frequenz Außen, Name</translation>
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
        <source>Frequency profiles for workplans local defined objects/methods</source>
        <translation>Frequenzprofile für die lokal im Arbeitsplan definierten Objekte/Methoden</translation>
    </message>
    <message>
        <source>Frequency suppl.time id</source>
        <translation>Frequenz Zuschlagszeit, ID</translation>
    </message>
    <message>
        <source>Frequency suppl.time name</source>
        <translation>Frequenz Zuschlagszeit, Name</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Frequenztexte</translation>
    </message>
    <message>
        <source>Frequency walls id</source>
        <translation>Frequenz Wände, ID</translation>
    </message>
    <message>
        <source>Frequency walls name</source>
        <translation>Frequenz Wände, Name</translation>
    </message>
    <message>
        <source>Frequency windows id</source>
        <translation>Frequenz Fenster, ID</translation>
    </message>
    <message>
        <source>Frequency windows name</source>
        <translation>Frequenz Fenster, Name</translation>
    </message>
    <message>
        <source>Frequencyprofile</source>
        <translation>Frequenzprofil</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Frequenzprofile</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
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
        <source>From Workplan:</source>
        <translation>Von Arbeitsplan:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>Ab aktueller Position</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>Ab Frequenz:</translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>Von anderem Benutzer</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Von Plantyp</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>Von oben</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/Stunde</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Voll - 9</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Alles zuklappen</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Voller Zugriff - bearbeitbar</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Voll möbliert</translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Funktionsaufruf</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Möblierung</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Unmöbliert</translation>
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
        <source>Furnish levels</source>
        <translation>Möblierungsgrade</translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Künftig</translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Gasttyp %1</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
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
        <translation>Ein Standard-Digitizerprofil holen</translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Standardtexte holen</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Die standardmäßig definierten Texte holen.</translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Erste Schritte (&amp;Kurzanleitung) ...</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Global Frequency</source>
        <translation>Globale Frequenz</translation>
    </message>
    <message>
        <source>Global change</source>
        <translation>Globale Änderung</translation>
    </message>
    <message>
        <source>Go to a folder</source>
        <translation>Zu einem Ordner wechseln</translation>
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
        <translation>Grafikeigenschaften</translation>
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
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Rastertyp</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Rastergröße %1</translation>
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
        <translation>Gruppenelement</translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Inspektionen gruppieren/markieren nach</translation>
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
        <source>H:M:&amp;S</source>
        <translation>H:&amp;M:S</translation>
    </message>
    <message>
        <source>Handshake</source>
        <translation>Handshake</translation>
    </message>
    <message>
        <source>Hardware (Dtr/Dsr)</source>
        <translation>Hardware (Dtr/Dsr)</translation>
    </message>
    <message>
        <source>Hardware (Rts/Cts)</source>
        <translation>Hardware (Rts/Cts)</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation>Hat eine oder mehrere aktive Inspektionen zugeordnet.&#13;
Wenn dies eine Kopie der ursprünglichen Datenbank ist, wählen Sie bitte "Nein", um die Inspektionsdateien zu behalten...&#13;
&#13;
Sollen aktive Inspektionsdateien gelöscht werden?</translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation>Überschriftsschrift</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>Height based</source>
        <translation>Höhenbasiert</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Höhenbasiert m/Zeit</translation>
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
        <translation>Hilfeindex</translation>
    </message>
    <message>
        <source>Hidden Inspection</source>
        <translation>Ausgeblendete Inspektion</translation>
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
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Untertyp-Info beim Drucken des Grundrisses ausblenden</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Hinweis- und Informationszeile</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Home&amp;page ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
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
        <source>How many levels should be visible</source>
        <translation>Wie viele Ebenen sichtbar sein sollen</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>Std - Stunden</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Hygieneebene</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
        <translation>Hygieneniveau</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygieneniveaus</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>Hyg. RT</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Hygienischer Raumtyp (einer oder mehrere)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>Hygienic Roomtypes</source>
        <translation>Hygienische Raumtypen</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>Hygienischer-Raumtyp-ID</translation>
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
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>Aus Sicherheitsgründen frage ich noch einmal. Alle Daten gehen verloren, möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>Die ID existiert bereits!</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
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
        <source>INVENTORY</source>
        <translation>INVENTAR</translation>
    </message>
    <message>
        <source>ISO Codes</source>
        <translation>ISO-Codes</translation>
    </message>
    <message>
        <source>ISO Codes...</source>
        <translation>ISO-Codes...</translation>
    </message>
    <message>
        <source>ISO Definitions</source>
        <translation>ISO-Definitionen</translation>
    </message>
    <message>
        <source>ISO Text 1</source>
        <translation>ISO-Text 1</translation>
    </message>
    <message>
        <source>ISO Text 2</source>
        <translation>ISO-Text 2</translation>
    </message>
    <message>
        <source>ISO Text 3</source>
        <translation>ISO-Text 3</translation>
    </message>
    <message>
        <source>ISO Text 4</source>
        <translation>ISO-Text 4</translation>
    </message>
    <message>
        <source>ISO Text 5</source>
        <translation>ISO-Text 5</translation>
    </message>
    <message>
        <source>ISO Text 6</source>
        <translation>ISO-Text 6</translation>
    </message>
    <message>
        <source>ISO Texts</source>
        <translation>ISO-Texte</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>ISO-Codes</translation>
    </message>
    <message>
        <source>ISO-Code(s) present</source>
        <translation>ISO-Code(s) vorhanden</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>ISO-Codes</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>ISO-Code</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>ISO-Code %1</translation>
    </message>
    <message>
        <source>ISO-code names</source>
        <translation>ISO-Code-Namen</translation>
    </message>
    <message>
        <source>ISO-codes</source>
        <translation>ISO-Codes</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Kennung</translation>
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
        <source>Image Folder Link</source>
        <translation>Ordnerverknüpfung für Bilder</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Bild(er) vorhanden</translation>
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
        <translation>Angloamerikanisches Einheitensystem (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation>Objektdetails des Basismodells importieren</translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation>CAD-Optionen importieren</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>CAD-Optionen importieren...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>CAD-Optionen importieren</translation>
    </message>
    <message>
        <source>Import Database Options...</source>
        <translation>Datenbankoptionen importieren...</translation>
    </message>
    <message>
        <source>Import Paradox Reports</source>
        <translation>Paradox-Berichte importieren</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Paradox-Daten importieren...</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Systemdaten importieren</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Systemschriften importieren</translation>
    </message>
    <message>
        <source>Import System Options...</source>
        <translation>Systemoptionen importieren...</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Systemmuster importieren</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Systemraumtexte importieren</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Systemausschnittlayouts importieren</translation>
    </message>
    <message>
        <source>Import User Options...</source>
        <translation>Benutzeroptionen importieren...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation>Objektdetails des Arbeitsplans importieren</translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Datenbankoptionen importieren</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Systemdaten importieren?</translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Systemoptionen importieren</translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Systemblatt importieren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Zeilen werden importiert aus %1</translation>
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
        <translation>Davor</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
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
        <source>Inactive level</source>
        <translation>Inaktive Ebene</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>'Standard'-Methoden einbeziehen</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Alle Methoden einbeziehen</translation>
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
        <source>Include methods (on create)</source>
        <translation>Methoden einbeziehen (beim Anlegen)</translation>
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
        <translation>Nur Raumgruppen, Räume und Raumteile in das Ergebnis aufnehmen.</translation>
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
        <translation>Arbeitsplan einschließen</translation>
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
        <source>Increase/decrease with 1</source>
        <translation>Um 1 erhöhen/verringern</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Um 10 erhöhen/verringern</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Index/Nummer</translation>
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
        <source>Infolist Conversion</source>
        <translation>Infolisten-Konvertierung</translation>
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
        <source>Init.</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialisieren</translation>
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
        <translation>Eingabebereich</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Eingabeart</translation>
    </message>
    <message>
        <source>Input a destination</source>
        <translation>Ziel eingeben</translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Direkten Pfad zu einer Datenbank eingeben</translation>
    </message>
    <message>
        <source>Input new calculated length in cm.</source>
        <translation>Neue berechnete Länge in cm eingeben.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Neuen Maßstab eingeben</translation>
    </message>
    <message>
        <source>Input path</source>
        <translation>Pfad eingeben</translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Alternativen Namen der SQL-Benutzerdatenbank eingeben:</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Eingabeart</translation>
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
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Geben Sie den Namen des Servers ein, auf dem sich Microsoft SQL Server befindet.</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Einfügeregeln</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Einfügen... (Esc zum Abbrechen)</translation>
    </message>
    <message>
        <source>Insp.Clean.</source>
        <translation>Insp.Rein.</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspizieren</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspektion</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Inspektionsergebnis</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Inspektionsergebnis, angenommen/abgelehnt</translation>
    </message>
    <message>
        <source>Inspection Results</source>
        <translation>Inspektionsergebnisse</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Inspektionsergebnisse, angenommen/abgelehnt</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspektion Reinigung</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Inspektionsauswahl</translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspektion (Reinigung)</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Inspektionsdatei erfolgreich hochgeladen</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspektionen</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>Inspektor-ID</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Inspektorname</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspektor(en)</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspektoren</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Anweisung</translation>
    </message>
    <message>
        <source>Instruction list</source>
        <translation>Anweisungsliste</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anweisungen</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Anweisungen vorhanden</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Ganzzahlüberlauf</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>Interne ID =</translation>
    </message>
    <message>
        <source>Inv</source>
        <translation>Inv</translation>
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
        <translation>Ungültiges Argument für Datumskodierung</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ungültiges Argument für Zeitkodierung</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Ungültige Typumwandlung der Klasse</translation>
    </message>
    <message>
        <source>Invalid connection</source>
        <translation>Ungültige Verknüpfung</translation>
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
        <source>Invalid name for a database, try another name.</source>
        <translation>Ungültiger Name für eine Datenbank, versuchen Sie einen anderen Namen.</translation>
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
        <source>Inventory id</source>
        <translation>Inventar-ID</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Inventarmethode</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Inventarname</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Inventarobjekte, Methoden, Frequenzmodelle und Frequenzen.</translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Markierung umkehren (&amp;nur Räume)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Umgekehrte Suche (Gegenteil der Suchkriterien)</translation>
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
        <source>Invoice Adress</source>
        <translation>Rechnungsadresse</translation>
    </message>
    <message>
        <source>In²/hour</source>
        <translation>In²/Stunde</translation>
    </message>
    <message>
        <source>Issued at:</source>
        <translation>Ausgestellt am:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>Inaktivität kann über den gewählten Rastertyp nicht zugeordnet werden.&#13;
Wählen Sie für diese Zuordnung den Aktivitätsstatus als Rastertyp.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Jobplan ID</source>
        <translation>Jobplan-ID</translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Gemeinsames Pgm.</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Gemeinsamer Pgm.-Code</translation>
    </message>
    <message>
        <source>Joint programcode</source>
        <translation>Gemeinsamer Programmcode</translation>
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
        <source>Kalvora - SQL Server Login</source>
        <translation>Kalvora - SQL Server-Anmeldung</translation>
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
        <source>Key Planning Setup</source>
        <translation>Einrichtung der Schlüsselplanung</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Basisinfo</translation>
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
        <source>Kilometers</source>
        <translation>Kilometer</translation>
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
        <source>Large panes</source>
        <translation>Große Scheiben</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Große Fensterscheiben</translation>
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
        <source>Last changed: %1</source>
        <translation>Zuletzt geändert: %1</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Letzter bekannter Start</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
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
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>Layer&amp;farbe ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Layerposition</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>Leiter-ID</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Leitername</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Längenfehler !</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Länge: %1</translation>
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
        <translation>Ebenennamen</translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Ebenentyp</translation>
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
        <source>Level factor</source>
        <translation>Ebenenfaktor</translation>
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
        <source>Level sum with IDX</source>
        <translation>Ebenensumme mit IDX</translation>
    </message>
    <message>
        <source>Level with IDX</source>
        <translation>Ebene mit IDX</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Ebene:</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Ebenentyp:</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Ebenen neu berechnet.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Leicht - 1</translation>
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
        <translation>Linkverweise</translation>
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
        <source>Load from file...</source>
        <translation>Aus Datei laden...</translation>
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
        <translation>Zuvor gespeichertes Schnellsuchprofil laden.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Zuvor gespeichertes Ansichtsprofil laden.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Suchliste laden</translation>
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
        <source>Loading users frequency texts...</source>
        <translation>Frequenztexte des Benutzers werden geladen...</translation>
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
        <source>Local Defined</source>
        <translation>Lokal definiert</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Lokale Frequenz</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Standorte (Kunden)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Änderung der Authentifizierungsart sperren / freigeben</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Alle Kosten auf den aktuellen Wert festsetzen (nicht automatisch aktualisieren)</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Grafik sperren/entsperren</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation>Gesperrte Grafik</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Bei ZVR Cloud anmelden</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Anmeldung:</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>Lang-ID</translation>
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
        <source>Lower Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Unten rechts</translation>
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
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>PDF (druckbare Dokumentdatei) der Zeichnungen erstellen</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Eine Kopie der Datei im Datenbankordner des Kunden ablegen.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Räume aus DXF anlegen</translation>
    </message>
    <message>
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Räume transparent machen (ein/aus)&#13;
Diese Funktion ist besonders nützlich bei der Arbeit mit Ebenengrafiken.</translation>
    </message>
    <message>
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>Die Dateien in #s# werden nach #d# kopiert und die ausgewählte Datenbank wird aktualisiert...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Manuelle Eingabe</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Kundendatenbank manuell wählen...</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Dateinamen vor dem Erzeugen der PDF von Hand bearbeiten</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Manuell eingegebene Zeitdaten für eine oder mehrere Möblierungsebenen.</translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Benutzerdatenbank manuell auswählen</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markierung</translation>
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
        <source>Match Case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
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
        <translation>Max.</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Measure length (Ruler)</source>
        <translation>Länge messen (Lineal)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Maßeinheit:</translation>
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
        <source>Menu</source>
        <translation>Menü</translation>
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
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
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
        <translation>Metrisches Einheitensystem (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Mikrozoll</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mil (Tausendstel Zoll)</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - Minuten</translation>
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
        <source>Minutes</source>
        <translation>Minuten</translation>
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
        <source>Missing Customer</source>
        <translation>Fehlender Kunde</translation>
    </message>
    <message>
        <source>Missing Layout or Reportdrawing property</source>
        <translation>Layout oder Berichtszeichnung fehlt</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Fehlende Datei</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Mobilephone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Ändern - Die Datei kann in PDF-fähiger Software geändert werden.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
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
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Maus darüber</translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>D&amp;XF-Grafik verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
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
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Hinter die Zeichnung verschieben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Vor die Zeichnung verschieben</translation>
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
        <translation>Nach oben</translation>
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
        <translation>Mehrfachauswahl</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein für alle</translation>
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
        <source>NIR Hygiene Profile(s)</source>
        <translation>NIR-Hygieneprofil(e)</translation>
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
        <source>NIR Primary Profile</source>
        <translation>NIR-Primärprofil</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation>NIR-Profil</translation>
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
        <source>NIR Profiles</source>
        <translation>NIR-Profile</translation>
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
        <source>NIR Secondary Profile</source>
        <translation>NIR-Sekundärprofil</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>NIR-Tertiärprofil</translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>NIR-Hygieneprofil</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>NOT %1</source>
        <translation>NICHT %1</translation>
    </message>
    <message>
        <source>NOT %1 - %2</source>
        <translation>NICHT %1 - %2</translation>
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
        <translation>Name im Bericht</translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Name/Kurz</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Name</translation>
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
        <translation>Neue Daten importiert</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Neue Datenbank</translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Neue Schrift</translation>
    </message>
    <message>
        <source>New Period profile</source>
        <translation>Neues Periodenprofil</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Neuer Ausschnitt</translation>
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
        <translation>Neue Fläche</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>Die neue berechnete Länge muss zwischen 10 und 10000 cm liegen.</translation>
    </message>
    <message>
        <source>New start</source>
        <translation>Neuer Start</translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Angaben zum neuen Benutzer</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Nächste(r) %1</translation>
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
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Nächste Ebene    [UMSCHALT+] Zuvor gewähltes Element der nächsten Ebene  (%1)</translation>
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
        <source>Nm-1 ID</source>
        <translation>Nm-1 ID</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nm-1 Name</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>Nm-2 ID</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nm-2 Name</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Keine Ausrichtung</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Keine Gruppe</translation>
    </message>
    <message>
        <source>No ISO-Code(s)</source>
        <translation>Keine ISO-Codes</translation>
    </message>
    <message>
        <source>No Image(s)</source>
        <translation>Keine Bilder</translation>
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
        <source>No drawing(s)</source>
        <translation>Keine Zeichnung(en)</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Kein Rahmen</translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Keine Auswirkung</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Keine Inspektion</translation>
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
        <source>No lazy user(s) were found</source>
        <translation>Keine inaktiven Benutzer gefunden</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>Keine neue Programmaktualisierung verfügbar!</translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Kein Plantyp</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Keine Neuberechnung</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Es konnten keine Räume angelegt werden: wählen Sie im Baum die Ebene, unter der die Räume liegen sollen.</translation>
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
        <source>No. of windows</source>
        <translation>Anzahl Fenster</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Unspezifische Textinfo</translation>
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
        <source>Norm time</source>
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
        <translation>Normal</translation>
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
        <source>Normal floor</source>
        <translation>Normaler Boden</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation>Normal möbliert</translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Normales Inventar</translation>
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
        <source>Normal size windowspanes</source>
        <translation>Normale Fensterscheiben</translation>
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
        <source>Not Available</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>Nicht inspiziert</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Nicht begonnen</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>Nicht begonnen, abgebrochen</translation>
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
        <translation>An diesem Punkt nicht gezählt</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Keine Standardschrift!</translation>
    </message>
    <message>
        <source>Not drawn</source>
        <translation>Nicht gezeichnet</translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Nicht implementiert!</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Nicht gerundet</translation>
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
        <source>NoteField</source>
        <translation>Notizfeld</translation>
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
        <source>Nothing</source>
        <translation>Nichts</translation>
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
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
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
        <translation>EIN</translation>
    </message>
    <message>
        <source>OUTDOOR</source>
        <translation>AUSSEN</translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jekte</translation>
    </message>
    <message>
        <source>Obj.</source>
        <translation>Obj.</translation>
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
        <translation>Objekt / Methode</translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Objektdetails</translation>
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
        <source>Object details</source>
        <translation>Objektdetails</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Objektname:</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation>Objektauswahl</translation>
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
        <translation>Objekttyp</translation>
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
        <source>Object-based data representation.</source>
        <translation>Objektbasierte Datendarstellung.</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>Objekttyp-ID zwischen Objekten und Objektsets.</translation>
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
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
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
        <source>On creating customer, suggest setting data relations</source>
        <translation>Beim Anlegen eines Kunden Datenverbindungen vorschlagen</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Einer zur Zeit</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>Für einen oder mehrere Plantypen wurden Korrekturfaktoren der Endberechnung hinzugefügt.&#13;
Daher liefert diese Berechnung keine brauchbaren Zeit- und Kostendaten.&#13;
Sie können die Neuberechnung trotzdem starten, indem Sie erneut auf [START] klicken,&#13;
beachten Sie aber die Abweichung des Ergebnisses.&#13;
&#13;
Klicken Sie erneut auf [START], um die Neuberechnung zu starten.</translation>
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
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Online-Aktualisierung</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Nur mit Zeit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Grafikdatei öffnen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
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
        <source>Opens the Print Preview window</source>
        <translation>Öffnet das Fenster Druckvorschau</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>Der Vorgang 'Inaktive Benutzer suchen' wurde abgebrochen.</translation>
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
        <translation>Arbeitsgänge mit täglichen Frequenzen werden in diesen Perioden ausgeführt</translation>
    </message>
    <message>
        <source>Oprettet</source>
        <translation>Angelegt</translation>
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
        <source>Ordinary</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Organisations-ID:</translation>
    </message>
    <message>
        <source>Orig.</source>
        <translation>Urspr.</translation>
    </message>
    <message>
        <source>Originally based on time</source>
        <translation>Ursprünglich auf Zeit basierend</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Andere Methoden</translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Sonstige Optionen.........</translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Weitere Parameter</translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Anderer Maßstab</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Sonst. Arb.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Sonst. Arb.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Sonst. Arb.3</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Andere Farbe....</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Weitere Zuordnungsfaktoren</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Einstellungen anderer Kunden</translation>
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
        <source>Other limitations</source>
        <translation>Weitere Einschränkungen</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Weitere Meth.</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Andere Programme:</translation>
    </message>
    <message>
        <source>Other work, t.1</source>
        <translation>Sonstige Arbeit, T.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Sonstige Arbeit, T.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Sonstige Arbeit, T.3</translation>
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
        <source>Out</source>
        <translation>Auß</translation>
    </message>
    <message>
        <source>Out.</source>
        <translation>Außen</translation>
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
        <source>Outdoor id</source>
        <translation>Außen-ID</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Außenmethode</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Außenname</translation>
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
        <translation>Außerhalb (nicht zwischen)</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Über:</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Own [%1]</source>
        <translation>Eigen [%1]</translation>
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
        <source>P&amp;atterns</source>
        <translation>&amp;Muster</translation>
    </message>
    <message>
        <source>PDA / Folder name</source>
        <translation>PDA / Ordnername</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-Dateien</translation>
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
        <source>PRINT SCREEN: %1</source>
        <translation>BILDSCHIRM DRUCKEN: %1</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Datenbanktabellen packen und alte Indizes entfernen</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>Markierte Datenbank komprimieren</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Tabellen werden gepackt und Indizes aktualisiert</translation>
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
        <source>Paradox</source>
        <translation>Paradox</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>Parameter 1</source>
        <translation>Parameter 1</translation>
    </message>
    <message>
        <source>Parameter 2</source>
        <translation>Parameter 2</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation>Parametertexte und Standardwerte</translation>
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
        <translation>Parität</translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Teilweise Arbeitsplänen zugewiesen.</translation>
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
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Mustertyp</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Mustertyp X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>Das Muster kann nicht geändert werden!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Mustereigenschaft</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Muster.....</translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>Synchronisierung anhalten</translation>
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
        <source>Period 1 + trim</source>
        <translation>Periode 1 + Trim</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Programme Periode 1</translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Periode 1 Trim</translation>
    </message>
    <message>
        <source>Period 1 alternative program id</source>
        <translation>Periode 1, alternatives Programm, ID</translation>
    </message>
    <message>
        <source>Period 1 alternative program name</source>
        <translation>Periode 1, alternatives Programm, Name</translation>
    </message>
    <message>
        <source>Period 1 average daily cost basis</source>
        <translation>Periode 1, durchschnittliche tägliche Kosten, Basis</translation>
    </message>
    <message>
        <source>Period 1 average daily cost total</source>
        <translation>Periode 1, durchschnittliche tägliche Kosten, gesamt</translation>
    </message>
    <message>
        <source>Period 1 average daily cost trim</source>
        <translation>Periode 1, durchschnittliche tägliche Kosten, Trim</translation>
    </message>
    <message>
        <source>Period 1 average daily time basis</source>
        <translation>Periode 1, durchschnittliche tägliche Zeit, Basis</translation>
    </message>
    <message>
        <source>Period 1 average daily time total</source>
        <translation>Periode 1, durchschnittliche tägliche Zeit, gesamt</translation>
    </message>
    <message>
        <source>Period 1 average daily time trim</source>
        <translation>Periode 1, durchschnittliche tägliche Zeit, Trim</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 id</source>
        <translation>Periode 1, normale Methode 1, ID</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 name</source>
        <translation>Periode 1, normale Methode 1, Name</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 id</source>
        <translation>Periode 1, normale Methode 2, ID</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 name</source>
        <translation>Periode 1, normale Methode 2, Name</translation>
    </message>
    <message>
        <source>Period 1 program Code</source>
        <translation>Periode 1, Programmcode</translation>
    </message>
    <message>
        <source>Period 1 program id</source>
        <translation>Periode 1, Programm, ID</translation>
    </message>
    <message>
        <source>Period 1 program name</source>
        <translation>Periode 1, Programm, Name</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 id</source>
        <translation>Periode 1, gründliche Methode 1, ID</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 name</source>
        <translation>Periode 1, gründliche Methode 1, Name</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 id</source>
        <translation>Periode 1, gründliche Methode 2, ID</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 name</source>
        <translation>Periode 1, gründliche Methode 2, Name</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Periode 1 Trim</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 id</source>
        <translation>Periode 1, Trim-Methode 1, ID</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 name</source>
        <translation>Periode 1, Trim-Methode 1, Name</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 id</source>
        <translation>Periode 1, Trim-Methode 2, ID</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 name</source>
        <translation>Periode 1, Trim-Methode 2, Name</translation>
    </message>
    <message>
        <source>Period 1, trim</source>
        <translation>Periode 1, Trim</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Period 2 + trim</source>
        <translation>Periode 2 + Trim</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Programme Periode 2</translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Periode 2 Trim</translation>
    </message>
    <message>
        <source>Period 2 alternative program id</source>
        <translation>Periode 2, alternatives Programm, ID</translation>
    </message>
    <message>
        <source>Period 2 alternative program name</source>
        <translation>Periode 2, alternatives Programm, Name</translation>
    </message>
    <message>
        <source>Period 2 average daily cost basis</source>
        <translation>Periode 2, durchschnittliche tägliche Kosten, Basis</translation>
    </message>
    <message>
        <source>Period 2 average daily cost total</source>
        <translation>Periode 2, durchschnittliche tägliche Kosten, gesamt</translation>
    </message>
    <message>
        <source>Period 2 average daily cost trim</source>
        <translation>Periode 2, durchschnittliche tägliche Kosten, Trim</translation>
    </message>
    <message>
        <source>Period 2 average daily time basis</source>
        <translation>Periode 2, durchschnittliche tägliche Zeit, Basis</translation>
    </message>
    <message>
        <source>Period 2 average daily time total</source>
        <translation>Periode 2, durchschnittliche tägliche Zeit, gesamt</translation>
    </message>
    <message>
        <source>Period 2 average daily time trim</source>
        <translation>Periode 2, durchschnittliche tägliche Zeit, Trim</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 id</source>
        <translation>Periode 2, normale Methode 1, ID</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 name</source>
        <translation>Periode 2, normale Methode 1, Name</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 id</source>
        <translation>Periode 2, normale Methode 2, ID</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 name</source>
        <translation>Periode 2, normale Methode 2, Name</translation>
    </message>
    <message>
        <source>Period 2 program Code</source>
        <translation>Periode 2, Programmcode</translation>
    </message>
    <message>
        <source>Period 2 program id</source>
        <translation>Periode 2, Programm, ID</translation>
    </message>
    <message>
        <source>Period 2 program name</source>
        <translation>Periode 2, Programm, Name</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 id</source>
        <translation>Periode 2, gründliche Methode 1, ID</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 name</source>
        <translation>Periode 2, gründliche Methode 1, Name</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 id</source>
        <translation>Periode 2, gründliche Methode 2, ID</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 name</source>
        <translation>Periode 2, gründliche Methode 2, Name</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Periode 2 Trim</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 id</source>
        <translation>Periode 2, Trim-Methode 1, ID</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 name</source>
        <translation>Periode 2, Trim-Methode 1, Name</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 id</source>
        <translation>Periode 2, Trim-Methode 2, ID</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 name</source>
        <translation>Periode 2, Trim-Methode 2, Name</translation>
    </message>
    <message>
        <source>Period 2, trim</source>
        <translation>Periode 2, Trim</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periode 3</translation>
    </message>
    <message>
        <source>Period 3 + trim</source>
        <translation>Periode 3 + Trim</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Programme Periode 3</translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Periode 3 Trim</translation>
    </message>
    <message>
        <source>Period 3 alternative program id</source>
        <translation>Periode 3, alternatives Programm, ID</translation>
    </message>
    <message>
        <source>Period 3 alternative program name</source>
        <translation>Periode 3, alternatives Programm, Name</translation>
    </message>
    <message>
        <source>Period 3 average daily cost basis</source>
        <translation>Periode 3, durchschnittliche tägliche Kosten, Basis</translation>
    </message>
    <message>
        <source>Period 3 average daily cost total</source>
        <translation>Periode 3, durchschnittliche tägliche Kosten, gesamt</translation>
    </message>
    <message>
        <source>Period 3 average daily cost trim</source>
        <translation>Periode 3, durchschnittliche tägliche Kosten, Trim</translation>
    </message>
    <message>
        <source>Period 3 average daily time basis</source>
        <translation>Periode 3, durchschnittliche tägliche Zeit, Basis</translation>
    </message>
    <message>
        <source>Period 3 average daily time total</source>
        <translation>Periode 3, durchschnittliche tägliche Zeit, gesamt</translation>
    </message>
    <message>
        <source>Period 3 average daily time trim</source>
        <translation>Periode 3, durchschnittliche tägliche Zeit, Trim</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 id</source>
        <translation>Periode 3, normale Methode 1, ID</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 name</source>
        <translation>Periode 3, normale Methode 1, Name</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 id</source>
        <translation>Periode 3, normale Methode 2, ID</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 name</source>
        <translation>Periode 3, normale Methode 2, Name</translation>
    </message>
    <message>
        <source>Period 3 program Code</source>
        <translation>Periode 3, Programmcode</translation>
    </message>
    <message>
        <source>Period 3 program id</source>
        <translation>Periode 3, Programm, ID</translation>
    </message>
    <message>
        <source>Period 3 program name</source>
        <translation>Periode 3, Programm, Name</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 id</source>
        <translation>Periode 3, gründliche Methode 1, ID</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 name</source>
        <translation>Periode 3, gründliche Methode 1, Name</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 id</source>
        <translation>Periode 3, gründliche Methode 2, ID</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 name</source>
        <translation>Periode 3, gründliche Methode 2, Name</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Periode 3 Trim</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 id</source>
        <translation>Periode 3, Trim-Methode 1, ID</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 name</source>
        <translation>Periode 3, Trim-Methode 1, Name</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 id</source>
        <translation>Periode 3, Trim-Methode 2, ID</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 name</source>
        <translation>Periode 3, Trim-Methode 2, Name</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Periode 3, Trim</translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Gültigkeitsperiode</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Periodenprofil</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation>Periodentyp</translation>
    </message>
    <message>
        <source>Period connected factors</source>
        <translation>Periodenbezogene Faktoren</translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Periodendefinition</translation>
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
        <source>Period profiles</source>
        <translation>Periodenprofile</translation>
    </message>
    <message>
        <source>Period type</source>
        <translation>Periodentyp</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Periodisch</translation>
    </message>
    <message>
        <source>Periodic
1</source>
        <translation>Periodisch
1</translation>
    </message>
    <message>
        <source>Periodic
2</source>
        <translation>Periodisch
2</translation>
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
        <source>Periodic 1 average daily cost</source>
        <translation>Periodisch 1, durchschnittliche tägliche Kosten</translation>
    </message>
    <message>
        <source>Periodic 1 average daily time</source>
        <translation>Periodisch 1, durchschnittliche tägliche Zeit</translation>
    </message>
    <message>
        <source>Periodic 1 met.</source>
        <translation>Periodisch 1 Meth.</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 id</source>
        <translation>Periodisch 1, Methode 1, ID</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 name</source>
        <translation>Periodisch 1, Methode 1, Name</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 id</source>
        <translation>Periodisch 1, Methode 2, ID</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 name</source>
        <translation>Periodisch 1, Methode 2, Name</translation>
    </message>
    <message>
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Periodisch 1, 2 &amp;&amp; Grundreinigung</translation>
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
        <source>Periodic 2 Work</source>
        <translation>Periodische Arbeit 2</translation>
    </message>
    <message>
        <source>Periodic 2 average daily cost</source>
        <translation>Periodisch 2, durchschnittliche tägliche Kosten</translation>
    </message>
    <message>
        <source>Periodic 2 average daily time</source>
        <translation>Periodisch 2, durchschnittliche tägliche Zeit</translation>
    </message>
    <message>
        <source>Periodic 2 met.</source>
        <translation>Periodisch 2 Meth.</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 id</source>
        <translation>Periodisch 2, Methode 1, ID</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 name</source>
        <translation>Periodisch 2, Methode 1, Name</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 id</source>
        <translation>Periodisch 2, Methode 2, ID</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 name</source>
        <translation>Periodisch 2, Methode 2, Name</translation>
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
        <translation>Periodisch/Grundreinigung</translation>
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
        <translation>Periodentyp</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>Pers. %-Zuschl.</translation>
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
        <translation>Personen (z. B. Schüler, Arbeitsplätze)</translation>
    </message>
    <message>
        <source>Pgm</source>
        <translation>Pgm</translation>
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
        <translation>Pgm.-Codes</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Für Windows verfügbarer physischer Speicher:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Physischer Speicher:</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Physikalische Eigenschaften</translation>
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
        <translation>Bild</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Pl.</source>
        <translation>Pl.</translation>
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
        <source>Plan type names</source>
        <translation>Plantypnamen</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Plantypen</translation>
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
        <source>Plantype</source>
        <translation>Plantyp</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Plantyp %1</translation>
    </message>
    <message>
        <source>Plantype Assignment</source>
        <translation>Plantyp-Zuweisung</translation>
    </message>
    <message>
        <source>Plantype:</source>
        <translation>Plantyp:</translation>
    </message>
    <message>
        <source>Plantypes: 	%1</source>
        <translation>Plantypen: 	%1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Plattforminfo:</translation>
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
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Bitte beachten Sie, dass diese Einstellungen beim Programmstart&#13;
auf ihren ursprünglichen Zustand zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Bitte beachten Sie, dass Sie Kunden mit unterschiedlichen Basissets ausgewählt haben; da die meisten Suchelemente (Basismodelle, Serviceprofile usw.) die ID als Kriterium verwenden, können sie sich widersprechen!</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Bitte ID und Kennwort eingeben.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Geben Sie die "wirkliche" Größe eines Teils der Ebenengrafik ein&#13;
und zeigen Sie ihn danach auf dem Bildschirm (links/rechts oder oben/unten)</translation>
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
        <source>Please input the direct path for a database:</source>
        <translation>Bitte geben Sie den direkten Pfad zu einer Datenbank ein:</translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Bitte beachten Sie, dass einer oder mehrere der ausgewählten Kunden einen oder mehrere aktive Endberechnungsfaktoren haben.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Bitte beachten Sie, dass der ausgewählte Kunde einen oder mehrere aktive Endberechnungsfaktoren hat.   Klicken Sie hier, um die "Endberechnung" zu öffnen.</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Bitte beachten Sie, dass diese Änderungen global sind und sich auf andere Arbeitspläne, Räume, Basismodelle und die Daten auswirken, die sie verwenden...</translation>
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
        <translation>Bitte verringern Sie die Anzahl, um weitere Angaben auswählen zu können.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Bitte wählen Sie einen gültigen Datenbankpfad.</translation>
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
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Bitte warten, die Daten werden
geladen und erweitert.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Bitte warten... Zählung läuft...</translation>
    </message>
    <message>
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Zeigen Sie mit der Maus auf eine Zeile und drücken Sie die Pucktaste, die sie ausführen soll.</translation>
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
        <translation>Position:</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionierung</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Position der Symbole beim Zuordnen zu Räumen.</translation>
    </message>
    <message>
        <source>Post Adress</source>
        <translation>Postanschrift</translation>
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
        <source>Present</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Strg+%1 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Strg+1 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Strg+2 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Strg+3 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Strg+4 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Strg+5 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Strg+6 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Strg+7 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Strg+8 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Seitenansicht Basisset</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vorschau...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>Vorherige(r) %1</translation>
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
        <source>Primary</source>
        <translation>Primär</translation>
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
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>Print Basis set</source>
        <translation>Basisset drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Druck&amp;vorschau ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Ausschnitt drucken (als PDF)</translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Ausgewählte Listeneinträge in einzelne PDF-Dateien drucken</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Druckbar - Die PDF-Datei kann gedruckt werden.</translation>
    </message>
    <message>
        <source>Printed Before Inspection</source>
        <translation>Vor der Inspektion gedruckt</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Inspektionsergebnis gedruckt</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Gedruckt mit Kalvora, Ver. # von Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Druckt Zeichnungen</translation>
    </message>
    <message>
        <source>Prioritized code, actual period</source>
        <translation>Priorisierter Code, aktuelle Periode</translation>
    </message>
    <message>
        <source>Prioritized code, period 1</source>
        <translation>Priorisierter Code, Periode 1</translation>
    </message>
    <message>
        <source>Prioritized code, period 2</source>
        <translation>Priorisierter Code, Periode 2</translation>
    </message>
    <message>
        <source>Prioritized code, period 3</source>
        <translation>Priorisierter Code, Periode 3</translation>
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
        <source>Problemdomain Translate File</source>
        <translation>Übersetzungsdatei der Problemdomäne</translation>
    </message>
    <message>
        <source>Problems with the current selected database path.</source>
        <translation>Probleme mit dem aktuell gewählten Datenbankpfad.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.Mittel</translation>
    </message>
    <message>
        <source>Product Version: </source>
        <translation>Produktversion: </translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Produktversion: %1</translation>
    </message>
    <message>
        <source>Product.</source>
        <translation>Produkt.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Production area</source>
        <translation>Produktionsfläche</translation>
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
        <source>Production, area/hour</source>
        <translation>Leistung, Fläche/Stunde</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Leistung, Fläche/Stunde (Tagesdurchschnitt)</translation>
    </message>
    <message>
        <source>Production, m²/hour</source>
        <translation>Produktion, m²/Stunde</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Produktion, m²/Stunde (Tagesmittel)</translation>
    </message>
    <message>
        <source>Prof.</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programm 1</translation>
    </message>
    <message>
        <source>Program 1, alt.</source>
        <translation>Programm 1, alt.</translation>
    </message>
    <message>
        <source>Program 1, prioritized</source>
        <translation>Programm 1, priorisiert</translation>
    </message>
    <message>
        <source>Program 1, text</source>
        <translation>Programm 1, Text</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programm 2</translation>
    </message>
    <message>
        <source>Program 2, alt.</source>
        <translation>Programm 2, alt.</translation>
    </message>
    <message>
        <source>Program 2, prioritized</source>
        <translation>Programm 2, priorisiert</translation>
    </message>
    <message>
        <source>Program 2, text</source>
        <translation>Programm 2, Text</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programm 3</translation>
    </message>
    <message>
        <source>Program 3, alt.</source>
        <translation>Programm 3, alt.</translation>
    </message>
    <message>
        <source>Program 3, prioritized</source>
        <translation>Programm 3, priorisiert</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Programm 3, Text</translation>
    </message>
    <message>
        <source>Program Info</source>
        <translation>Programm-Info</translation>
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
        <source>Program Text 1</source>
        <translation>Programmtext 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Programmtext 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Programmtext 3</translation>
    </message>
    <message>
        <source>Program alternative 1</source>
        <translation>Programmalternative 1</translation>
    </message>
    <message>
        <source>Program alternative 2</source>
        <translation>Programmalternative 2</translation>
    </message>
    <message>
        <source>Program alternative 3</source>
        <translation>Programmalternative 3</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Programmcode</translation>
    </message>
    <message>
        <source>Program code, period %1</source>
        <translation>Programmcode, Periode %1</translation>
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
        <source>Program location:</source>
        <translation>Programmspeicherort:</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Programmtext, Periode %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Programmtyp</translation>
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
        <source>Programcodes</source>
        <translation>Programmcodes</translation>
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
        <source>Programcodes, Period %1</source>
        <translation>Programmcodes, Periode %1</translation>
    </message>
    <message>
        <source>Programfiles:</source>
        <translation>Programmdateien:</translation>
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
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>Eigenschafts&amp;layout ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Eigenschaftslayout</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>Das Eigenschaftslayout ist zu groß</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Eigenschaftsliste</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Qual.</translation>
    </message>
    <message>
        <source>Qual.Insp.</source>
        <translation>Qual.Insp.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Qual.profil</translation>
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
        <source>Quality Level</source>
        <translation>Qualitätsebene</translation>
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
        <source>Quality Profile(s)</source>
        <translation>Qualitätsprofil(e)</translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Qualitätsprofile</translation>
    </message>
    <message>
        <source>Quality id</source>
        <translation>Qualitäts-ID</translation>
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
        <source>Quality name</source>
        <translation>Qualitätsname</translation>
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
        <source>Quality profile name</source>
        <translation>Qualitätsprofilname</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Qualitätsprofile</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Schnellzugriff (gespeichert)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>TEXTANKER ZURÜCKSETZEN</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>UMKEHREN - Annahme liegt außerhalb des gewählten Bereichs</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Zufällig - auf alle</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Zufällig - auf gewählte</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Zufällig - auf nicht zugeordnete</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>In Datei schreiben</translation>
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
        <source>Reading ... %1</source>
        <translation>Wird gelesen ... %1</translation>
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
        <source>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</source>
        <translation>Mehrfach neu berechnen/kalibrieren für eine genaue Berechnung, aktuelle Werte auf gesperrten Ebenen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Recalculate   (%1  %2)</source>
        <translation>Neu berechnen   (%1  %2)</translation>
    </message>
    <message>
        <source>Recalculate (%1 Customers)</source>
        <translation>Neu berechnen (%1 Kunden)</translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Aktuelle Ebene neu &amp;berechnen ...</translation>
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
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Fläche aus Zeichnungsdaten der ausgewählten Raum/Räume neu berechnen</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Kunde %1/%2 neu berechnen</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Kunde %1/%2 neu berechnen - ÜBERSPRUNGEN (kein Plantyp ausgewählt)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Aus CAD neu berechnen</translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Ebene bei Zuordnen/Entfernen neu berechnen</translation>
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
        <source>Recalculating 	%1: %2</source>
        <translation>Neuberechnung 	%1: %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>Neuberechnung %1: %2</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Neuberechnungsfunktion</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Neuberechnungsdurchlauf beendet (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Fortschritt der Neuberechnung</translation>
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
        <translation>Standard abrufen</translation>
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
        <source>Recent/Present</source>
        <translation>Zuletzt/aktuell</translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Zuletzt gewählte Kundendatenbanken</translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Reduziert</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Verweis</translation>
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
        <source>Refresh data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Rasterliste und Daten aktualisieren</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Zeichnung aktualisieren</translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Aktualisierungs-/Aktionsleiste. Durch Klicken ein-/ausschalten oder in den Benutzeroptionen einstellen.</translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Betrifft</translation>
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
        <source>Reintroduce originally endcalculated time for new recalculation.</source>
        <translation>Ursprünglich endberechnete Zeit für eine neue Neuberechnung wieder einsetzen.</translation>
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
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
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
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Daten neu laden</translation>
    </message>
    <message>
        <source>Reload default values for this option-sheet.</source>
        <translation>Standardwerte für diese Optionsseite neu laden.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Lohnbezogene Kosten bei nicht gesperrten Kostenwerten neu laden.</translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Im Anlegemodus bleiben bis Escape/Abbrechen...</translation>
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
        <source>Remember Password</source>
        <translation>Kennwort merken</translation>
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
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Objektduplikate aus ausgewählten Basismodellen entfernen</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Duplikate eindeutiger IDs entfernen</translation>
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
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Raster des gewählten Typs von den mit dem Pinsel angeklickten Räumen entfernen.</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Markierung als Ergebnisfeld entfernen</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Auswahl bestimmter Arbeitspläne aufheben.</translation>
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
        <source>Renumber indexes on selected levels</source>
        <translation>Indizes der ausgewählten Ebenen neu nummerieren</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Zur Eingabe wieder geöffnet</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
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
        <source>Repair customer-database?</source>
        <translation>Kundendatenbank reparieren?</translation>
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
        <source>Repair user-database?</source>
        <translation>Benutzerdatenbank reparieren?</translation>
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
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Typbeziehungen von Objekten ersetzen</translation>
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
        <source>Report</source>
        <translation>Bericht</translation>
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
        <translation>Berichtsname</translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Berichtslayouts</translation>
    </message>
    <message>
        <source>Represent.</source>
        <translation>Darst.</translation>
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
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Position des "Kalvora"-Hauptfensters zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Symbolstatus zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Kennwort zurücksetzen</translation>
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
        <translation>Farben auf DXF zurücksetzen</translation>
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
        <source>Resetting</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Auflösung: %1 lpi  </translation>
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
        <source>Resume Sync</source>
        <translation>Synchronisierung fortsetzen</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Revision ID</source>
        <translation>Revisions-ID</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Revisionsdatum</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Rechtsbündig</translation>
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
        <source>Room Categories (Basis Models)</source>
        <translation>Raumkategorien (Basismodelle)</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Raumgruppe(n)</translation>
    </message>
    <message>
        <source>Room Grouping/Sorting</source>
        <translation>Raumgruppierung/-sortierung</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Raumgruppen</translation>
    </message>
    <message>
        <source>Room Grp.</source>
        <translation>Raumgr.</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Rauminfo</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Rauminfo-Fenster</translation>
    </message>
    <message>
        <source>Room Part</source>
        <translation>Raumteil</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Raumgröße</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Raumtextlayouts</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Raumtexte</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Raumtexte.....</translation>
    </message>
    <message>
        <source>Room amount</source>
        <translation>Raumanzahl</translation>
    </message>
    <message>
        <source>Room amount w/time</source>
        <translation>Raumanzahl m/Zeit</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Texte der Raumzeichnung</translation>
    </message>
    <message>
        <source>Room group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Raumgruppenfaktor</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Raumgruppen</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Rauminfo</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Rauminformation</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Raumnummer</translation>
    </message>
    <message>
        <source>Room part</source>
        <translation>Raumteil</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Raumtexte</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Für die Inspektion gewählte / inspizierte Räume</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Räume unantastbar</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Aus dem DXF-Layer konnten keine Räume angelegt werden:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Räume wurden aus diesen Layern angelegt:</translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation>Räume+</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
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
        <source>Rotate the work left.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Arbeit nach links verschieben.&#13;
&#13;
Kombiniert mit:&#13;
[Umschalt] für das Verschieben des Inventars&#13;
[Strg]   für das Verschieben des Bodens&#13;
&#13;
[Strg] + [Umschalt]  für das Verschieben von Boden und Inventar</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Arbeit nach rechts verschieben.&#13;
&#13;
Kombiniert mit:&#13;
[Umschalt] für das Verschieben des Inventars&#13;
[Strg]   für das Verschieben des Bodens&#13;
&#13;
[Strg] + [Umschalt]  für das Verschieben von Boden und Inventar</translation>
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
        <source>Rotated (not advisable)</source>
        <translation>Gedreht (nicht empfohlen)</translation>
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
        <source>Round no. and name for period %1 (%2)</source>
        <translation>Runden-Nr. und Name für Periode %1 (%2)</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 ()</source>
        <translation>Runden-Nr. und Name für Periode %1 ()</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (UNKNOWN)</source>
        <translation>Runden-Nr. und Name für Periode %1 (UNBEKANNT)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rundung</translation>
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
        <translation>Rts-Flusssteuerung der Eingabe</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Run repair</source>
        <translation>Reparatur starten</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Auswahl ausführen</translation>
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
        <source>S&amp;elect "all"</source>
        <translation>"&amp;Alle" auswählen</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>&amp;Periode wählen</translation>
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
        <translation>S/K</translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>ALLE DURCHSUCHEN</translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>SQL-Datenbankaustausch (*.sde);;Alle Dateien(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL Server-Authentifizierung</translation>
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
        <source>SUM</source>
        <translation>SUMME</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>ZUSCHLAGSZEIT</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Löhne ...</translation>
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
        <translation>Probenahme</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <source>Save Errors to file</source>
        <translation>Fehler in Datei speichern</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Objektdaten speichern</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>In Schnellref. speichern</translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Alle Änderungen der Optionswerte speichern.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Als Standard speichern</translation>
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
        <translation>Suchliste speichern</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Suchprofil speichern,
auf Datenträger oder
auf den Schnellsuchprofil-Schaltflächen.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Angaben zur Zuschlagszeit speichern.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Auf Datenträger speichern</translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Auf Datenträger speichern...</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>In Schnellref. %1 speichern</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>In Ansichtsref. %1 speichern</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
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
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Maßstab 1:XXX  (25-5000)</translation>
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
        <translation>Zeichnung skalieren</translation>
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
        <translation>Gewählte Ebenengrafik skalieren</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Nach Flächenmessung skalieren:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Nach der Fläche des markierten Raums skalieren:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Skalierungsfaktor</translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Skaliert die Ebenengrafik</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>Der Maßstab muss zwischen 1:25 und 1:5000 liegen</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Auswahl nach Prozent skalieren:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Auswahl nach Maßstabswerten skalieren:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Gewählte Teile der Zeichnung skalieren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Suchdateien (*.seh);;Alle Dateien (*.*)</translation>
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
        <source>Search from</source>
        <translation>Suchen ab</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Suchinformation</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Suchliste</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>Das Suchprofil ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>Das Suchprofil ist zu groß</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>Der Suchwert ist keine Zahl</translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>Inaktive Benutzer werden gesucht.....</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Sekundär</translation>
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
        <source>Section Layouts.....</source>
        <translation>Ausschnittlayouts.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Ausschnittinfo</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Liste der Ausschnittlayouts</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Ausschnittlayouts</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Ausschnittname</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Ausschnittwerkzeuge</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Ausschnitte</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>"TabCon"-Treiber oder Kommunikationsanschluss wählen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alle&amp;s markieren</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Keine auswählen</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>&amp;Keine auswählen</translation>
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
        <source>Select Assistant(s)</source>
        <translation>Assistent(en) wählen</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Basismodell(e) auswählen</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Datenbank wählen</translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Abteilung(en) wählen, Typ %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Bodenart(en) wählen</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Hygienischer Raumtyp: einen oder mehrere wählen</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Einzeln auswählen</translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Inspektor(en) wählen</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>NIR-Hygieneprofil(e) wählen</translation>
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
        <source>Select Quality Profile(s)</source>
        <translation>Qualitätsprofil(e) wählen</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Raumgruppe(n) wählen</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Serviceprofil(e) wählen</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Vorarbeiter wählen</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Team(s) wählen</translation>
    </message>
    <message>
        <source>Select Workplan(s)</source>
        <translation>Arbeitsplan/-pläne auswählen</translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Paradox-Datenbank auswählen</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Zielordner wählen</translation>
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
        <translation>Dateinamensformat wählen</translation>
    </message>
    <message>
        <source>Select a picture.</source>
        <translation>Ein Bild auswählen.</translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Aktuelle Periode wählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Alles markieren fehlgeschlagen: %1</translation>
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
        <translation>Wählen Sie einen Objekttyp:</translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Als Standard-/verwendeten Digitizer wählen</translation>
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
        <source>Select database connection</source>
        <translation>Datenbankverbindung auswählen</translation>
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
        <source>Select options</source>
        <translation>Optionen auswählen</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Suche auswählen</translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Untertyp zum Rastertyp wählen</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Für die Annahme erforderliche Häkchen auswählen:</translation>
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
        <translation>Ablehnungspunkt auswählen:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Ablehnungswerte der Häkchen auswählen:</translation>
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
        <source>Select workplans</source>
        <translation>Arbeitspläne wählen</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Ausgewählte Datenbank:</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Gewählte Arbeitsart und Reinigungsrunde</translation>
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
        <translation>Raumauswahl (in der Zeichnung)</translation>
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
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Auswahlpunkte</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Send to Device Server</source>
        <translation>An Geräteserver gesendet</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Sendet die Angaben der Registerkarten Allgemein und Erweitert an den gewählten COM-Anschluss.</translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Getrenntes alt. Pgm.</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Getrenntes Pgm.</translation>
    </message>
    <message>
        <source>Seperate Tri&amp;m Time</source>
        <translation>Trimzeit &amp;getrennt</translation>
    </message>
    <message>
        <source>Serv.profile</source>
        <translation>Serv.profil</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Servername:</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Info</source>
        <translation>Service-Info</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service Profile Connection</source>
        <translation>Serviceprofil-Zuordnung</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Serviceprofil-Auswahl</translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Serviceprofil(e)</translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Serviceprofile</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Serviceebene</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Servicename</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service profile Name</source>
        <translation>Serviceprofilname</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>Serviceprofil-ID</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Registerkarte Serviceprofil sichtbar?</translation>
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
        <source>Set All Factors To</source>
        <translation>Alle Faktoren setzen auf</translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Alternativen Namen der SQL-Benutzerdatenbank festlegen</translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Kalibrierung setzen</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Farbschema %1 anwenden</translation>
    </message>
    <message>
        <source>Set Factor To</source>
        <translation>Faktor setzen auf</translation>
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
        <source>Set all freqs to avg. daily operations</source>
        <translation>Alle Frequenzen auf mittlere tägliche Vorgänge setzen</translation>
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
        <source>Set default values</source>
        <translation>Standardwerte setzen</translation>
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
        <source>Set info to the following plantype(s)</source>
        <translation>Infos für folgende Plantyp(en) setzen</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Name festlegen</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Zufällige Farben/Muster für alle Raster setzen</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Zufällige Farben/Muster für das gewählte Raster setzen</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Empfindlichkeit der Bewegungen der Digitizermaus einstellen.</translation>
    </message>
    <message>
        <source>Set this time to all other days</source>
        <translation>Diese Zeit für alle anderen Tage setzen</translation>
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
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Schatten links</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Schatten rechts</translation>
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
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>&amp;Text auf Symbolschaltflächen anzeigen</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Kurzbeschreibung</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>Kurz-ID</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Kurznotiz</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Kurz-/Spaltenname</translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Sollen Ebenen mit dem Arbeitsstatus "Neu" diesen Status behalten?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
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
        <translation>ID anzeigen</translation>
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
        <translation>Name anzeigen</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Bei bestimmter Filterung nur Wochenplanungsinfos anzeigen</translation>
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
        <translation>Alle Aufgaben anzeigen</translation>
    </message>
    <message>
        <source>Show amount for each grid element.</source>
        <translation>Anzahl für jedes Rasterelement anzeigen.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Anzahl für jedes Raster anzeigen</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Fläche für jedes Rasterelement anzeigen.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Fläche für jedes Raster anzeigen</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Anzeigen als</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Zuordnung vor der Inaktivität anzeigen</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Leere Kennzeichnung anzeigen</translation>
    </message>
    <message>
        <source>Show connected work-/objecttypes</source>
        <translation>Verknüpfte Arbeits-/Objektarten anzeigen</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Feste/bezahlte Zeit anzeigen</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Freie/verfügbare Zeit anzeigen</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Raster anzeigen</translation>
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
        <source>Show inactive identification</source>
        <translation>Inaktive Kennzeichnung anzeigen</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Infos anzeigen:</translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Neueste Versionshistorie anzeigen ...</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Nicht bemalte Raster anzeigen</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation>Nur verwendete Aufgaben anzeigen</translation>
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
        <translation>Synchronisationsordner anzeigen</translation>
    </message>
    <message>
        <source>Show text as</source>
        <translation>Text anzeigen als</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Show trim round ID</source>
        <translation>Trimrunden-ID anzeigen</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Trimtext anzeigen  (aus den Kundeneinstellungen)</translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Verwendete / alle anzeigen</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Verbrauchte/geplante Zeit anzeigen</translation>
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
        <source>Show...</source>
        <translation>Anzeigen...</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>Angezeigte Trim&amp;runden</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Angezeigt als durchschnittliche tägliche Fläche und Zeit.</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Als Text angezeigt</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Angezeigt als gesamte tägliche Fläche und Zeit.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Angezeigte Daten:</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Angezeigte Aufgaben</translation>
    </message>
    <message>
        <source>Shown time period</source>
        <translation>Angezeigte Zeitperiode</translation>
    </message>
    <message>
        <source>Shown trim round</source>
        <translation>Angezeigte Trimrunde</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Angezeigte Trim-Runde&#13;
([Umschalt]+Schaltfläche für Mehrfachauswahl)</translation>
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
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation>Einfache Berechnungsdaten, Minuten</translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Einfache zeitbasierte Daten</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Einfache Datendarstellung.</translation>
    </message>
    <message>
        <source>Single bold</source>
        <translation>Einfach fett</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Einfache Linie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Größe %1</translation>
    </message>
    <message>
        <source>Size %1 pt</source>
        <translation>Größe %1 pt</translation>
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
        <source>Slet Alle Objekter</source>
        <translation>Alle Objekte löschen</translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Kleine Scheiben</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Kleine Fensterscheiben</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Am &amp;Raster fangen</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>An &amp;Hilfslinien fangen</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>An Hilfslinien ausrichten</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Software (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Einige</translation>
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
        <source>Spaces</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>Sp&amp;anisch</translation>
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
        <translation>Besonderer Stichprobenplan (gemeinsam)</translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Spezielle Optionen?</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Besondere Trimrunden</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Spezielles</translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Bestimmt für %1</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Aufteilung</translation>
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
        <source>Spring Cleaning Work</source>
        <translation>Grundreinigungsarbeit</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Grundreinigung, Methode %1</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Grundreinigung M.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>Spring cleaning average daily cost</source>
        <translation>Grundreinigung, durchschnittliche tägliche Kosten</translation>
    </message>
    <message>
        <source>Spring cleaning average daily time</source>
        <translation>Grundreinigung, durchschnittliche tägliche Zeit</translation>
    </message>
    <message>
        <source>Spring methode 1 id</source>
        <translation>Grundreinigung, Methode 1, ID</translation>
    </message>
    <message>
        <source>Spring methode 1 name</source>
        <translation>Grundreinigung, Methode 1, Name</translation>
    </message>
    <message>
        <source>Spring methode 2 id</source>
        <translation>Grundreinigung, Methode 2, ID</translation>
    </message>
    <message>
        <source>Spring methode 2 name</source>
        <translation>Grundreinigung, Methode 2, Name</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Quadratischer Cursor</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard - 5</source>
        <translation>Standard - 5</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation>Standardmethode</translation>
    </message>
    <message>
        <source>Standard informations</source>
        <translation>Standardangaben</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Standardmäßig gerundet</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Standardmäßig gerundet (min. 1)</translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Standardeinstellung</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Standardarbeit auf Trimrunden</translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Startstunde: %1&#13;Endstunde: %2</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Berechnung starten</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Neuberechnung starten</translation>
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
        <source>Starting levels recalc.</source>
        <translation>Neuberechnung der Ebenen wird gestartet.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>Neuberechnung der Arbeitspläne wird gestartet.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>State/Country</source>
        <translation>Bundesland/Staat</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <source>Std.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation>Std.-Schrift</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Berechnung anhalten</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Neuberechnung anhalten</translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Neuberechnung stoppen</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Schichtungsplan</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>Die Zeichenfolgenliste erlaubt keine Duplikate</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Untertyp</translation>
    </message>
    <message>
        <source>Subname</source>
        <translation>Namenszusatz</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Bei der Berechnung der Bodenzeit von der Raumfläche abziehen.</translation>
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
        <source>Sum:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Sup</source>
        <translation>Zus</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Vorarbeiter</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Vorarbeiter</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Vorarbeiter</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>Zusatzzeit-ID</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Zusatzzeitname</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Zus.</translation>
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
        <translation>Zusatzzeit</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Zuschlagszeitset</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Zusatzzeit</translation>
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
        <source>Swedich long date</source>
        <translation>Schwedisches langes Datum</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Schwedisches kurzes Datum</translation>
    </message>
    <message>
        <source>Switch between periods and time/cost.</source>
        <translation>Zwischen Perioden und Zeit/Kosten wechseln.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Zwischen Perioden wechseln.</translation>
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
        <source>Sync action</source>
        <translation>Synchronisationsaktion</translation>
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
        <translation>System</translation>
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
        <translation>Die Systemdatendatei fehlt!</translation>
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
        <translation>Systembezug</translation>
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
        <source>T&amp;ime Table ...</source>
        <translation>Zeittab&amp;elle ...</translation>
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
        <source>Tabs</source>
        <translation>Registerkarten</translation>
    </message>
    <message>
        <source>Taken from the calendar</source>
        <translation>Aus dem Kalender übernommen</translation>
    </message>
    <message>
        <source>Taken from the customers settings (worktype).</source>
        <translation>Aus den Einstellungen des Kunden übernommen (Arbeitsart).</translation>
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
        <source>Team(s)</source>
        <translation>Team(s)</translation>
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
        <source>Teams</source>
        <translation>Teams</translation>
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
        <source>Temp basismodel</source>
        <translation>Temporäres Basismodell</translation>
    </message>
    <message>
        <source>Template files location:</source>
        <translation>Speicherort der Vorlagendateien:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Vorübergehend nach der bestimmten Auswahl benennen?</translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Tertiär</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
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
        <translation>Test der Digitizereinstellungen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Text danach:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Text davor:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Textlayout</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Textlayouts</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Text after ID:</source>
        <translation>Text nach ID:</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Text vor ID:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Textinfo</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Textlayouts</translation>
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
        <source>Texts, short</source>
        <translation>Texte, kurz</translation>
    </message>
    <message>
        <source>Texts. short</source>
        <translation>Texte. kurz</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>Gr-1 ID</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Gr-1 Name</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>Gr-2 ID</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Gr-2 Name</translation>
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
        <source>The Buildings</source>
        <translation>Die Gebäude</translation>
    </message>
    <message>
        <source>The Customer</source>
        <translation>Der Kunde</translation>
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
        <source>The Floors</source>
        <translation>Die Etagen</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>Die Hilfefunktionen sind im Programm noch nicht implementiert&#13;
Bitte verwenden Sie das Handbuch aus dem Hauptmenü [Hilfe] -&gt; [Handbuch...]</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>Das Layout fehlt; wählen Sie eines aus der Liste.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>Der Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>Das Ergebnisfeld ist auf diesem Blatt oder auf einem der Unterblätter vorhanden!</translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>Die Anzahl der verwendeten Plantypen.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>Das Programm wird beendet!
&#13;
&#13;Bitte wenden Sie sich an Ihren Systemadministrator.</translation>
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
        <source>The connection to the server is not open</source>
        <translation>Die Verbindung zum Server ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>Die Verbindung zur Benutzerdatenbank wurde geändert.&#13;
Das Programm muss neu gestartet werden...</translation>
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
        <source>The database version is to high. Update the program.</source>
        <translation>Die Datenbankversion ist zu hoch. Aktualisieren Sie das Programm.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>Das Ziel nennt keine Datenbank.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>Der Ordner #s# mit der Datenbank wurde kopiert und kann jetzt ausgewählt werden.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>Der Ordner %1 ist nicht vorhanden, die Aktualisierung kann nicht fortgesetzt werden.</translation>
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
        <source>The exchange file %1 does not exist.</source>
        <translation>Die Austauschdatei %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>Die Austauschdatei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>Die Austauschdatei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>Die Austauschdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>Die Austauschdatei konnte nicht gelesen werden (ihre Spaltenliste)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>Die Austauschdatei konnte nicht gelesen werden (Tabelle %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>Die Austauschdatei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>Die Austauschdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>Die Datei %1 ist keine Datenbank-Austauschdatei.</translation>
    </message>
    <message>
        <source>The following user(s) must log of:</source>
        <translation>Folgende Benutzer müssen sich abmelden:</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Die Schrift "%1" kann nicht gelöscht werden: der Raumtext "%2" von "%3" verwendet sie.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>Die Frequenz ist ungültig. Bitte geben Sie eine gültige Frequenz ein.</translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>Der Index ist nicht eindeutig.&#13;
Bitte einen anderen wählen, um die Daten zu speichern.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>Der Auftrag endete mit einem unbekannten Fehler.</translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Layer, auf dem die nächsten zugeordneten Symbole liegen.</translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>Die Ebene "%1 %2" verweist auf einen nicht vorhandenen Eintrag (%3 "%4").&#13;
Verknüpfung löschen?</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>Die Ebene hat keinen Besitzer</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>Die Ebeneneigenschaft %1 hat keine Beschriftung</translation>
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
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>Das Kennwort des neuen Benutzers ist das Standardkennwort: %1&#13;
Denken Sie daran, es jetzt oder später zu ändern.</translation>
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
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Das Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>Das Bild ist größer als %1 x %2 Pixel.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation>Der zuvor gewählte Ordner EXISTIERT NICHT MEHR!&#13;
( # )</translation>
    </message>
    <message>
        <source>The process has been cancelled!</source>
        <translation>Der Vorgang wurde abgebrochen!</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>Das Programm konnte keine Verbindung zum Server herstellen.
&#13;Lösung: Stellen Sie sicher, dass der Computer
&#13;mit dem Server verbunden ist, und starten Sie dann das Programm neu.</translation>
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
        <source>The repair is finish and there were errors!</source>
        <translation>Die Reparatur ist abgeschlossen, es sind Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>Die Reparatur ist abgeschlossen, es sind keine Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>Den Tabellen der Berichtselemente fehlen die Felder FolderID und Name</translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>Der Bericht darf nicht leer sein; wählen Sie einen aus der Liste.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>Der Raumtextsatz "%1" kann nicht gelöscht werden: der Kunde "%2" verwendet ihn.</translation>
    </message>
    <message>
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>Die Suche ergab kein Ergebnis; versuchen Sie, die Suchkriterien einzugrenzen.
&#13;Eine Möglichkeit ist, eines der Kriterien leer zu lassen.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Das Ausschnittlayout "%1" kann nicht gelöscht werden: der Ausschnitt "%2" verwendet es.</translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>Die ausgewählte Datenbank kann nicht umbenannt werden!
&#13;Wählen Sie eine andere Datenbank und versuchen Sie es erneut.</translation>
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
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Der ausgewählte Server / die ausgewählte Datenbank ist nicht vorhanden,
&#13;oder Sie haben keine Zugriffsberechtigung.
&#13;
&#13;Pfad: %1
&#13;
&#13;Klicken Sie auf OK, um eine andere zu verbinden, oder auf Abbrechen, um das Programm zu beenden!</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Die ausgewählte Benutzerdatenbank ist nicht vorhanden,
&#13;oder Sie haben keine Zugriffsberechtigung.
&#13;
&#13;Pfad: %1
&#13;
&#13;Klicken Sie auf OK, um eine andere zu verbinden, oder auf Abbrechen, um das Programm zu beenden!</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>Der Server kann während der Anmeldung nicht gewechselt werden.
&#13;Melden Sie sich ab und klicken Sie auf die Änderungsschaltfläche, um den Server zu wechseln</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Größe der Symbole beim Zuordnen zu Räumen.</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>Die Quelle nennt keine Datenbank.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>Der Quellserver wurde nicht gefunden.
&#13;Versuchen Sie, eine neue Datenbank zu kopieren</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>Die gespeicherte Zeichnung mit %1 Byte ist zu groß</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>Die Summe gehört zu keiner Ebene</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>Die Synchronisation ist fehlgeschlagen.
&#13;Die Änderungen werden nicht mit anderen Benutzern synchronisiert, Daten können verloren gehen
&#13;Lösung: Stellen Sie sicher, dass der Computer mit dem Server verbunden ist, und
&#13;starten Sie dann das Programm neu.
&#13;Fehlermeldung: %1</translation>
    </message>
    <message>
        <source>The synchronization service is not active!
&#13;It will not be possible to synchronize with other users.
&#13;
&#13;The error can occur if the server is not active or the service is not installed on the server.
&#13;Contact your IT administrator.
&#13;
&#13;Error message: %1</source>
        <translation>Der Synchronisationsdienst ist nicht aktiv!
&#13;Eine Synchronisation mit anderen Benutzern ist nicht möglich.
&#13;
&#13;Der Fehler kann auftreten, wenn der Server nicht aktiv oder der Dienst auf dem Server nicht installiert ist.
&#13;Wenden Sie sich an Ihren IT-Administrator.
&#13;
&#13;Fehlermeldung: %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>Die Aktualisierung/Sicherung von #s# ist fehlgeschlagen!</translation>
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
        <translation>Wird ein Raum mit der Tulm Qualitätsinspektion inspiziert&#13;
und die Liste der Zusatzanforderungen geöffnet,&#13;
wird diese Zusatzanforderung beim Verlassen des Raums&#13;
und der Rückkehr zur Raumliste in Tulm&#13;
mit dem Standardwert ausgefüllt, auch wenn sie nicht eingegeben wurde.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation>Es ist keine Standardschrift festgelegt!</translation>
    </message>
    <message>
        <source>There are no user logged on!</source>
        <translation>Es ist kein Benutzer angemeldet!</translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Eine neue Version des Programms steht zum Herunterladen bereit!</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>Es gibt keine Benutzerliste.</translation>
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
        <translation>Mit der "Kalenderprofildatei" scheint es ein Problem zu geben.&#13;
&#13;
Bitte prüfen Sie die Einstellungen unter System- &amp; Datenbankoptionen.</translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation>Beim Löschen der aktuellen Ebene&#13;
scheint es Probleme zu geben!</translation>
    </message>
    <message>
        <source>These tables were not imported completely:
&#13;%1</source>
        <translation>Diese Tabellen wurden nicht vollständig importiert:
&#13;%1</translation>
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
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Dies ist KEINE Kundendatenbank, sondern eine Benutzerdatenbank.  Bitte wählen Sie stattdessen eine Kundendatenbank.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Dies ist KEINE Benutzerdatenbank, sondern eine Kundendatenbank.  Bitte wählen Sie stattdessen eine Benutzerdatenbank.</translation>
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
        <translation>Diese Systemdatendatei fehlt oder liegt nicht im Ordner UserTemplate.&#13;
&#13;
Bitte wenden Sie sich an Brinlow.</translation>
    </message>
    <message>
        <source>This will close the program, continue?</source>
        <translation>Das Programm wird geschlossen, fortfahren?</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Gründl. Bodentage</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Gründl. Inv.-Tage</translation>
    </message>
    <message>
        <source>Tho.flo.days, act.per.</source>
        <translation>Gründl. Bodentage, akt. Per.</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 1</source>
        <translation>Gründl. Bodentage, Periode 1</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 2</source>
        <translation>Gründl. Bodentage, Periode 2</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 3</source>
        <translation>Gründl. Bodentage, Periode 3</translation>
    </message>
    <message>
        <source>Tho.inv.days, act.per.</source>
        <translation>Gründl. Inv.-Tage, akt. Per.</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 1</source>
        <translation>Gründl. Inv.-Tage, Periode 1</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 2</source>
        <translation>Gründl. Inv.-Tage, Periode 2</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 3</source>
        <translation>Gründl. Inv.-Tage, Periode 3</translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Gründlich</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Gründlich
Tage</translation>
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
        <source>Thorough Floor Days</source>
        <translation>Tage gründlicher Bodenreinigung</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Tage gründlicher Inventarreinigung</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Gründliche Methode</translation>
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
        <source>Thorough floor or inv.</source>
        <translation>Boden oder Inv. gründlich</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Boden oder Inv. gründlich, getrennt</translation>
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
        <source>Thorough floor or inventory, divided</source>
        <translation>Boden oder Inventar gründlich, getrennt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Boden oder Inventar gründlich, getrennt, Symbole</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Boden+Inv. gründlich</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Inv. gründlich</translation>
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
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Gründliche Arbeit an: (NOCH NICHT UMGESETZT)</translation>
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
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Tightened</source>
        <translation>Verschärft</translation>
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
        <source>Time &amp; Cost Details</source>
        <translation>Details zu Zeit &amp; Kosten</translation>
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
        <translation>Zeitdetails</translation>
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
        <source>Time representation</source>
        <translation>Zeitdarstellung</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Zeit dargestellt.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Benötigte Zeit: %1</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Zeit, Basis</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Zeit, gesamt</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Zeit, Trim</translation>
    </message>
    <message>
        <source>Time/Cost</source>
        <translation>Zeit/Kosten</translation>
    </message>
    <message>
        <source>Time/Cost details</source>
        <translation>Details Zeit/Kosten</translation>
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
        <source>Time/day</source>
        <translation>Zeit/Tag</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Zeit/Durchgang</translation>
    </message>
    <message>
        <source>Time/week</source>
        <translation>Zeit/Woche</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Zeit/Jahr</translation>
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
        <source>Timeset</source>
        <translation>Zeitset</translation>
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
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>Zu Basismodell:</translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>An Höhe</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>An Breite</translation>
    </message>
    <message>
        <source>To Workplan:</source>
        <translation>Nach Arbeitsplan:</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Nach hinten</translation>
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
        <translation>Damit keine Daten überschrieben werden, die Sie geändert haben,&#13;
fügt dieser Import die Systemdaten Ihren aktuellen Daten hinzu.&#13;
Daher können nach dem Import einzelne Daten&#13;
doppelt vorkommen.&#13;
&#13;
Möchten Sie den Import der Systemdaten fortsetzen?</translation>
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
        <source>Toggle</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>Zu wenige geeignete Räume für die Stichprobe, es fehlen:</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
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
        <source>Total Area</source>
        <translation>Gesamtfläche</translation>
    </message>
    <message>
        <source>Total Rooms</source>
        <translation>Räume gesamt</translation>
    </message>
    <message>
        <source>Total [%1%2]</source>
        <translation>Gesamt [%1%2]</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Tage pro Jahr gesamt</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Gesamte benötigte Zeit: %1</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Wochen pro Jahr gesamt</translation>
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
        <source>Transparent Rooms</source>
        <translation>Transparente Räume</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Transparente Hintergrundfarbe</translation>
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
        <source>Trim - CAD graphics</source>
        <translation>Trim - CAD-Grafik</translation>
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
        <translation>Trimrunde</translation>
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
        <source>Trim not used ?</source>
        <translation>Trim nicht verwendet?</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrunden</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trimarbeit</translation>
    </message>
    <message>
        <source>Trim-1</source>
        <translation>Trim-1</translation>
    </message>
    <message>
        <source>Trim-1 ID</source>
        <translation>Trim-1 ID</translation>
    </message>
    <message>
        <source>Trim-1 Name</source>
        <translation>Trim-1 Name</translation>
    </message>
    <message>
        <source>Trim-2</source>
        <translation>Trim-2</translation>
    </message>
    <message>
        <source>Trim-2 ID</source>
        <translation>Trim-2 ID</translation>
    </message>
    <message>
        <source>Trim-2 Name</source>
        <translation>Trim-2 Name</translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Trimbasierte Zeitdaten</translation>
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
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Turn OFF automatic recalculation</source>
        <translation>Automatische Neuberechnung AUSSCHALTEN</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Layer für die Sichtbarkeit ein- und ausschalten</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Art des Zeichnungscursors</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Art der Skalierung</translation>
    </message>
    <message>
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>DER BENUTZER HAT DIE LAUFENDE REPARATUR ANGEHALTEN....</translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>BENUTZER-ID EXISTIERT NICHT.&#13;
Bitte eine andere wählen....</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>Der Zuordnungsmodus ist nicht verfügbar, solange die sichtbaren Zeichnungsteile über "Kunde" hinausgehen.&#13;
&#13;
Ändern Sie die sichtbaren Zeichnungsebenen im Menü [Ansicht] -&gt; [Sichtbare Ebenen].</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nach %1 nicht möglich</translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Zuordnung ausgewählter 'Raum/Räume' aufheben.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Nicht zugewiesene Arbeit!</translation>
    </message>
    <message>
        <source>Under:</source>
        <translation>Unter:</translation>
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
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>Eindeutige ID</translation>
    </message>
    <message>
        <source>Unique id  (auto generated)</source>
        <translation>Eindeutige ID  (automatisch erzeugt)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Einheitensystem</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Einheitenbasiert</translation>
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
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation>Unbekannte Ref., konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Alle Kosten freigeben</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>Unprioritized Task</source>
        <translation>Nicht priorisierte Aufgabe</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Unberührt</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Unbenutzt</translation>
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
        <source>Update States</source>
        <translation>Status aktualisieren</translation>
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
        <source>Updated From File</source>
        <translation>Aus Datei aktualisiert</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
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
        <source>Updating LevelDepartment</source>
        <translation>Abteilungen der Ebenen werden aktualisiert</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>Wochenplanung wird aktualisiert</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>Die Daten müssen aktualisiert werden</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>Markierte Datenbank aktualisieren - einschließlich einer Sicherung der Originaldaten in einem Unterordner.</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Oben rechts</translation>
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
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Geänderte IDs finden Sie mit der Suche von Kalvora, indem Sie im Namen nach '(Check ID)*' suchen.</translation>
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
        <source>Use local</source>
        <translation>Lokal verwenden</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Lokal definierte Freq. verwenden</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Nummer (Türnr.) als primäre Kennung verwenden (Druck).</translation>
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
        <source>Use the alternative level names</source>
        <translation>Alternative Ebenennamen verwenden</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>Kundenbezogene ISO-Code-Namen verwenden</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>Kundenbezogene Kontaktnamen verwenden</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Diese als Standardmethode für das Objekt verwenden.</translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Nutzung:  verwendete Ebenen</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Verwendete Objektsets</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Verwendet von:</translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Verwendeter Kalender</translation>
    </message>
    <message>
        <source>Used time</source>
        <translation>Verplante Zeit</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Dient zum Zuordnen der Standard-Arbeitszuordnung (Objekt-/Arbeitsart)
Linksklick ordnet zu, Rechtsklick entfernt die Zuordnung.</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Verwendete Trimrunde</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Verwendete Trimrunden</translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Verwendet/alle</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Benutzerdefiniert %1</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>Benutzerdefiniert 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>Benutzerdefiniert 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>Benutzerdefiniert 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>Benutzerdefiniert 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>Benutzerdefiniert 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>Benutzerdefiniert 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>Benutzerdefiniert 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>Benutzerdefiniert 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>Benutzerdefiniert 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>Benutzerdefiniert 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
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
        <source>User break</source>
        <translation>Abbruch durch Benutzer</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Die Informationsdatei der Benutzerdatenbank existiert nicht!</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Verwaltung der Benutzerdatenbank</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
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
        <source>User index</source>
        <translation>Benutzerindex</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>Der Benutzerindex ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Benutzerindex:</translation>
    </message>
    <message>
        <source>User information</source>
        <translation>Benutzerangaben</translation>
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
        <source>User-ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Users (Department A+B)</source>
        <translation>Benutzer (Abteilung A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Programmcodes prüfen und berichtigen.</translation>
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
        <source>View &amp;Printsections</source>
        <translation>&amp;Druckausschnitte anzeigen</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Bild anzeigen</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Druckausschnitte anzeigen (ein/aus)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Zeichnungseigenschaften anzeigen</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Gewähltes Bild in voller Größe anzeigen.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Visibility Time</source>
        <translation>Anzeigezeit</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>Sichtbares &amp;Raster</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Sichtbare DXF-&amp;Grafik</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Sichtbare &amp;Hilfslinien</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Sichtbare Grafiken/Bilder</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Sichtbare Ebenen</translation>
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
        <translation>Sichtbare Grafik</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Sichtbare Layer</translation>
    </message>
    <message>
        <source>Visiting Adress</source>
        <translation>Besuchsadresse</translation>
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
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume based</source>
        <translation>Volumenbasiert</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Volumenbasiert m/Zeit</translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>F.R.</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>WAND</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>FENSTER</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>FR</translation>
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
        <source>WP model</source>
        <translation>FR-Modell</translation>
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
        <source>Wal</source>
        <translation>Wan</translation>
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
        <source>Wall Percentage</source>
        <translation>Wandanteil</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Wandset</translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Wandfläche</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>Wand-ID</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Wandmethode</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Wandname</translation>
    </message>
    <message>
        <source>Wall space based</source>
        <translation>Wandflächenbasiert</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Wandflächenbasiert m/Zeit</translation>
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
        <source>Warning!</source>
        <translation>Warnung!</translation>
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
        <translation>Abfall/Staub/Flecken</translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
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
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation>Wochenplanauswahl</translation>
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
        <translation>Anzeigemodus der Wochenplanung</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Wochen/Jahr</translation>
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
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Welche Ebenen sollen beim Anlegen von Elementen verfügbar sein?</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Perioden, auf die sich die Anweisung bezieht:</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Welcher Text erscheint als Überschrift auf der Zeichnung m/Mustern</translation>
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
        <source>While connecting a new object to object details...</source>
        <translation>Beim Verbinden eines neuen Objekts mit Objektdetails...</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Ganzes Wort</translation>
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
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Fen</translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Fenst.</translation>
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
        <source>Window Percentage</source>
        <translation>Fensteranteil</translation>
    </message>
    <message>
        <source>Window Polish</source>
        <translation>Fensterreinigung</translation>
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
        <source>Window cleaning calculation.</source>
        <translation>Berechnung der Fensterreinigung.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Priorität der Fensterreinigung</translation>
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
        <source>Window id</source>
        <translation>Fenster-ID</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Fenstermethode</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Fenstername</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Windows-Authentifizierung</translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Fensterbezogene Daten</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Anzahl Fenster</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Fensterfläche</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Fensterumfang</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Frequenzarbeit an Fenstern</translation>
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
        <source>Work Type</source>
        <translation>Arbeitsart</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Arbeitsplanung</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Arbeitstempo</translation>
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
        <source>Work&amp;plans</source>
        <translation>Arbeits&amp;pläne</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Arb.Mittel</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Arbeitsart</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Arbeits</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Arbeitsfläche, #</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Arbeitsfläche, m²</translation>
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
        <source>Working...</source>
        <translation>In Arbeit...</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Arbeitsplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Arbeitsplan X</translation>
    </message>
    <message>
        <source>Workplan connections</source>
        <translation>Arbeitsplan-Zuordnungen</translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Arbeitsplan-Info</translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Arbeitsplanbezogene Kosten</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Arbeitsplan/-pläne</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Arbeitspläne</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Start- und Endzeit der Arbeitspläne</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Arbeitspläne neu berechnet.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Arbeitstempo</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Arbeitstempo </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Arbeitstempo und Pers. %-Zuschl.</translation>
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
        <translation>Arbeitsart</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Filterauswahl Arbeitsart</translation>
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
        <translation>X-Koordinaten</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>X-Wert (cm)</translation>
    </message>
    <message>
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>XML-Datei in einem Verzeichnis, auf das alle Benutzer von Kalvora zugreifen können</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation>XXX</translation>
    </message>
    <message>
        <source>XXX cm.  (10-10000 cm.)</source>
        <translation>XXX cm  (10-10000 cm)</translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation>Xon/Xoff-Flusssteuerung der Eingabe</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Xon/Xoff-Flusssteuerung der Ausgabe</translation>
    </message>
    <message>
        <source>Xxx</source>
        <translation>Xxx</translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation>Y-Koordinaten</translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation>Y-Wert (cm)</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Yd²/hour</source>
        <translation>Yd²/Stunde</translation>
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
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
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
        <source>You don't have access permissions to change database.
&#13;Please contact your local database administrator.
&#13;
&#13;The application will shut down!</source>
        <translation>Sie haben keine Berechtigung, die Datenbank zu wechseln.
&#13;Bitte wenden Sie sich an Ihren Datenbankadministrator.
&#13;
&#13;Das Programm wird beendet!</translation>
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
        <source>You have selected to validate and correct programcodes.&#13;
This means that all rooms with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Sie haben gewählt, Programmcodes zu prüfen und zu korrigieren.&#13;
Das bedeutet, dass alle Räume mit einem "falschen" (zu hohen) Programmcode&#13;
auf einen gültigen geändert werden und NICHT auf den ursprünglichen zurückgesetzt werden können.&#13;
&#13;
Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>Sie haben zu viele Eigenschaften ausgewählt.</translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>Sie haben die neueste veröffentlichte Version des Programms installiert!</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>Sie müssen das Programm neu starten, damit die Aktualisierung wirksam wird.</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>Sie müssen sich auf der Registerkarte "Eigenschaften" befinden, um diese Aktion auszuführen !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>Sie müssen ''Alle anzeigen'' wählen, bevor&#13;
Sie Aufgaben oder Methoden ändern</translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
    </message>
    <message>
        <source>Zip-code, City</source>
        <translation>PLZ, Ort</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>&amp;Alles einpassen</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Auswahl &amp;einpassen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Zoom-% muss zwischen 1 und 5000 % liegen</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Zz</source>
        <translation>Zz</translation>
    </message>
    <message>
        <source>[Active Plantype]</source>
        <translation>[Aktiver Plantyp]</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Aktiv]</translation>
    </message>
    <message>
        <source>[All]</source>
        <translation>[Alle]</translation>
    </message>
    <message>
        <source>[Any Value]</source>
        <translation>[Beliebiger Wert]</translation>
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
        <source>[Changed]</source>
        <translation>[Geändert]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Gelöscht]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[Zeichnung geändert]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Suchbegriff hier eingeben]</translation>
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
        <translation>[Inaktiv]</translation>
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
        <translation>[Gesperrt]</translation>
    </message>
    <message>
        <source>[New]</source>
        <translation>[Neu]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Keine]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation>[Nicht verfügbar]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Nicht verwendet]</translation>
    </message>
    <message>
        <source>[Objects own data]</source>
        <translation>[Eigene Daten des Objekts]</translation>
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
        <source>[Plantype %1]</source>
        <translation>[Plantyp %1]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation>[Lesen]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Zuletzt verwendet]</translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Geprüft]</translation>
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
        <source>[Standard method]</source>
        <translation>[Standardmethode]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Standard]</translation>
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
        <translation>[Unbekannt]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Entsperrt]</translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Unbenutzt1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Unbenutzt2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Unbenutzt3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Unbenutzt4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Unbenutzt5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Unbenutzt6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Unbenutzt7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Unbenutzt8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[A]</translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Kundenbezogene Überschriften verwenden</translation>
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
        <translation>_STD</translation>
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
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>und anzeigen</translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>berechnet während ...</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>changed to</source>
        <translation>geändert in</translation>
    </message>
    <message>
        <source>cmin.</source>
        <translation>cmin.</translation>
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
        <source>department</source>
        <translation>Abteilung</translation>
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
        <source>hygienic room type</source>
        <translation>hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation>Min./m²</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:s</translation>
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
        <source>m²/hour</source>
        <translation>m²/Stunde</translation>
    </message>
    <message>
        <source>m²/hour:</source>
        <translation>m²/Stunde:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>nicht berechnet</translation>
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
        <translation>Seite(n)</translation>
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
        <source>person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>priorisiert</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>Qualitätsprofil</translation>
    </message>
    <message>
        <source>referens set to -1</source>
        <translation>Verweis auf -1 gesetzt</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>Raumgruppe</translation>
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
        <source>ver. </source>
        <translation>Ver. </translation>
    </message>
    <message>
        <source>w/o factor</source>
        <translation>o. Faktor</translation>
    </message>
    <message>
        <source>walls</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>with factor</source>
        <translation>m. Faktor</translation>
    </message>
    <message>
        <source>workplan</source>
        <translation>Arbeitsplan</translation>
    </message>
</context>
</TS>
