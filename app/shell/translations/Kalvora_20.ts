<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>	Amount: %1	Shifts: %2	Shifts+: %3</source>
        <translation>	Antall: %1	Skift: %2	Skift+: %3</translation>
    </message>
    <message>
        <source>  Deleting:   %1</source>
        <translation>  Sletter:   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Beregner på nytt:   %1</translation>
    </message>
    <message>
        <source>  Total: %1</source>
        <translation>  Totalt: %1</translation>
    </message>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [PT-avhengighet(*)]</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 merkede objekt(er)</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (uavhengig av plantype)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> Ingen TabCon-driver funnet ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> Ingen tegnebrett tilkoblet ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> Ingen WinTab32-driver funnet ...</translation>
    </message>
    <message>
        <source> [%1 items selected]</source>
        <translation> [%1 elementer valgt]</translation>
    </message>
    <message>
        <source> ver.</source>
        <translation> ver.</translation>
    </message>
    <message>
        <source>!! OBS OBS OBS !!&#13;
&#13;
You have marked a background graphics file. &#13;
&#13;
Are you sure that you want to delete this graphics file from your background?</source>
        <translation>!! OBS OBS OBS !!&#13;
&#13;
Du har merket en bakgrunnsgrafikkfil. &#13;
&#13;
Er du sikker på at du vil slette denne grafikkfilen fra bakgrunnen?</translation>
    </message>
    <message>
        <source>"%1" [Included]</source>
        <translation>"%1" [inkludert]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>"%1" [ikke inkl.]</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" er ingen plantype for denne kunden: angi en plantype fra 0 til 4 som kunden bruker.</translation>
    </message>
    <message>
        <source>"No work" days</source>
        <translation>"Ikke arbeid"-dager</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation>% tidsforskjell mellom møbleringsnivåer.</translation>
    </message>
    <message>
        <source>%1
&#13;
&#13;To continue updating reports press Yes, to ignore all errors press Yes To All</source>
        <translation>%1
&#13;
&#13;Trykk Ja for å fortsette oppdateringen av rapporter, eller Ja til alle for å ignorere alle feil</translation>
    </message>
    <message>
        <source>%1 	 (No Time)</source>
        <translation>%1 	 (ingen tid)</translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Beregnet tid: %2    Gjenstående tid: %3</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)</source>
        <translation>%1   (%2/sek.)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)      Estimated total time:  %3</source>
        <translation>%1   (%2/sek.)      Beregnet total tid:  %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1  -  Departments</source>
        <translation>%1  -  avdelinger</translation>
    </message>
    <message>
        <source>%1  -  Work Plans</source>
        <translation>%1  -  arbeidsplaner</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/sek.)</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Antall: %2 Tid: %3)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 fritekstdel(er) ble funnet og slettet.</translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>%1 inaktive bruker(e) ble funnet og behandlet.</translation>
    </message>
    <message>
        <source>%1 Note part(s) were found and deleted.</source>
        <translation>%1 notatdel(er) ble funnet og slettet.</translation>
    </message>
    <message>
        <source>%1 [Inactive]</source>
        <translation>%1 [Inaktiv]</translation>
    </message>
    <message>
        <source>%1 [Locked]</source>
        <translation>%1 [Låst]</translation>
    </message>
    <message>
        <source>%1 [New]</source>
        <translation>%1 [Ny]</translation>
    </message>
    <message>
        <source>%1 bytes received out of %2</source>
        <translation>%1 byte mottatt av %2</translation>
    </message>
    <message>
        <source>%1 department(s) corrected</source>
        <translation>%1 avdeling(er) rettet</translation>
    </message>
    <message>
        <source>%1 hours per week&#13;
(System Options)</source>
        <translation>%1 timer per uke&#13;
(Systeminnstillinger)</translation>
    </message>
    <message>
        <source>%1 level(s) kept their index: it is used in their list already.</source>
        <translation>%1 nivå(er) beholdt indeksen sin: den brukes allerede i listen deres.</translation>
    </message>
    <message>
        <source>%1 m² per hour</source>
        <translation>%1 m² per time</translation>
    </message>
    <message>
        <source>%1 m²/hour</source>
        <translation>%1 m²/time</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, periode %2</translation>
    </message>
    <message>
        <source>%1/hour</source>
        <translation>%1/time</translation>
    </message>
    <message>
        <source>%1/norm.</source>
        <translation>%1/norm.</translation>
    </message>
    <message>
        <source>%1:  (unchanged)</source>
        <translation>%1:  (uendret)</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 summer %3 %4</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' er ikke et gyldig tall</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' er ukjent</translation>
    </message>
    <message>
        <source>%1: Date&#13;
%2: Time&#13;
%3: Name</source>
        <translation>%1: Dato&#13;
%2: Tid&#13;
%3: Navn</translation>
    </message>
    <message>
        <source>&amp;%1: Plantype %1</source>
        <translation>&amp;%1: Plantype %1</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>A&amp;vbryt</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Om ...</translation>
    </message>
    <message>
        <source>&amp;Access Levels...</source>
        <translation>&amp;Tilgangsnivåer...</translation>
    </message>
    <message>
        <source>&amp;Active Plantype</source>
        <translation>&amp;Aktiv plantype</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Legg &amp;til</translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Legg til  ...</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;All Rounds</source>
        <translation>&amp;Alle runder</translation>
    </message>
    <message>
        <source>&amp;Allow Level Changes</source>
        <translation>&amp;Tillat nivåendringer</translation>
    </message>
    <message>
        <source>&amp;Assignment ...</source>
        <translation>Til&amp;deling ...</translation>
    </message>
    <message>
        <source>&amp;Average Daily Time/Costs</source>
        <translation>&amp;Gjennomsnittlig daglig tid/kostnad</translation>
    </message>
    <message>
        <source>&amp;Basis Models ...</source>
        <translation>&amp;Basismodeller ...</translation>
    </message>
    <message>
        <source>&amp;Basis Sets ...</source>
        <translation>Basiss&amp;ett ...</translation>
    </message>
    <message>
        <source>&amp;CMin.</source>
        <translation>&amp;CMin.</translation>
    </message>
    <message>
        <source>&amp;Calculate Areas</source>
        <translation>&amp;Beregn arealer</translation>
    </message>
    <message>
        <source>&amp;Calendar Definitions ...</source>
        <translation>Ka&amp;lenderdefinisjoner ...</translation>
    </message>
    <message>
        <source>&amp;Ceiling</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;Change Customerdatabase ...</source>
        <translation>&amp;Bytt kundedatabase ...</translation>
    </message>
    <message>
        <source>&amp;Change Password ...</source>
        <translation>Endre &amp;passord ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>&amp;Customer</source>
        <translation>&amp;Kunde</translation>
    </message>
    <message>
        <source>&amp;Customerdatabase Folder ...</source>
        <translation>&amp;Kundedatabasemappe ...</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Dansk</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Data Properties</source>
        <translation>Data&amp;egenskaper</translation>
    </message>
    <message>
        <source>&amp;Database and System Options ...</source>
        <translation>&amp;Database- og systeminnstillinger ...</translation>
    </message>
    <message>
        <source>&amp;Default Options</source>
        <translation>St&amp;andardinnstillinger</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>&amp;Departments</source>
        <translation>A&amp;vdelinger</translation>
    </message>
    <message>
        <source>&amp;Drawing Mode</source>
        <translation>&amp;Tegningsmodus</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation>Slå valgte lag &amp;på/av</translation>
    </message>
    <message>
        <source>&amp;Endcalculation ...</source>
        <translation>&amp;Sluttberegning ...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engelsk</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>&amp;Eksporter ...</translation>
    </message>
    <message>
        <source>&amp;FTE: Full-time equivalent</source>
        <translation>&amp;FTE: Fulltidsekvivalent</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Find ...</source>
        <translation>S&amp;øk ...</translation>
    </message>
    <message>
        <source>&amp;Floor</source>
        <translation>&amp;Gulv</translation>
    </message>
    <message>
        <source>&amp;Formulas ...</source>
        <translation>&amp;Formler ...</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Ramme på/av</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Fransk</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles</source>
        <translation>&amp;Frekvensprofiler</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles ...</source>
        <translation>&amp;Frekvensprofiler ...</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Tysk</translation>
    </message>
    <message>
        <source>&amp;Heap Status</source>
        <translation>&amp;Heapstatus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>T&amp;imer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>I&amp;ndeks</translation>
    </message>
    <message>
        <source>&amp;Instructions ...</source>
        <translation>&amp;Instruksjoner ...</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventar</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>In&amp;verter merking</translation>
    </message>
    <message>
        <source>&amp;Investments ...</source>
        <translation>&amp;Investeringer ...</translation>
    </message>
    <message>
        <source>&amp;Lock / Unlock Level</source>
        <translation>&amp;Lås / lås opp nivå</translation>
    </message>
    <message>
        <source>&amp;Log on as Other User ...</source>
        <translation>&amp;Logg på som annen bruker ...</translation>
    </message>
    <message>
        <source>&amp;Manual (Detailed User Guide) ...</source>
        <translation>&amp;Manual (detaljert brukerveiledning) ...</translation>
    </message>
    <message>
        <source>&amp;Materials ...</source>
        <translation>&amp;Materialer ...</translation>
    </message>
    <message>
        <source>&amp;Methods ...</source>
        <translation>&amp;Metoder ...</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutter</translation>
    </message>
    <message>
        <source>&amp;Next Room</source>
        <translation>&amp;Neste rom</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norsk</translation>
    </message>
    <message>
        <source>&amp;Object Sets ...</source>
        <translation>&amp;Objektsett ...</translation>
    </message>
    <message>
        <source>&amp;Objects ...</source>
        <translation>&amp;Objekter ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Innstillinger ...</translation>
    </message>
    <message>
        <source>&amp;Outdoor Tasks</source>
        <translation>&amp;Utendørsoppgaver</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Panoreringsmodus</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>&amp;Period Definitions ...</source>
        <translation>&amp;Periodedefinisjoner ...</translation>
    </message>
    <message>
        <source>&amp;Personel</source>
        <translation>Pe&amp;rsonale</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugisisk</translation>
    </message>
    <message>
        <source>&amp;Previous Room</source>
        <translation>&amp;Forrige rom</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Skriv &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>Skriv &amp;ut ...</translation>
    </message>
    <message>
        <source>&amp;Print Screen</source>
        <translation>Skriv ut skjer&amp;m</translation>
    </message>
    <message>
        <source>&amp;Program Folder ...</source>
        <translation>&amp;Programmappe ...</translation>
    </message>
    <message>
        <source>&amp;Quality Control</source>
        <translation>Kval&amp;itetskontroll</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles</source>
        <translation>&amp;Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles ...</source>
        <translation>&amp;Kvalitetsprofiler ...</translation>
    </message>
    <message>
        <source>&amp;Recalculate ...</source>
        <translation>&amp;Beregn på nytt ...</translation>
    </message>
    <message>
        <source>&amp;Remote Guest</source>
        <translation>&amp;Fjerngjest</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>E&amp;rstatt...</translation>
    </message>
    <message>
        <source>&amp;Report Generator ...</source>
        <translation>&amp;Rapportgenerator ...</translation>
    </message>
    <message>
        <source>&amp;Reset Calibration</source>
        <translation>T&amp;ilbakestill kalibrering</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>T&amp;ilbakestill fastpunkt</translation>
    </message>
    <message>
        <source>&amp;Resultfields ...</source>
        <translation>&amp;Resultatfelt ...</translation>
    </message>
    <message>
        <source>&amp;Retrieve Defaults</source>
        <translation>&amp;Hent standardverdier</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Prøv igjen</translation>
    </message>
    <message>
        <source>&amp;Room Groups</source>
        <translation>&amp;Romgrupper</translation>
    </message>
    <message>
        <source>&amp;Room Groups ...</source>
        <translation>&amp;Romgrupper ...</translation>
    </message>
    <message>
        <source>&amp;Room Info</source>
        <translation>Romin&amp;fo</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Merk alle</translation>
    </message>
    <message>
        <source>&amp;Selection Mode</source>
        <translation>&amp;Markeringsmodus</translation>
    </message>
    <message>
        <source>&amp;Send E-mail ...</source>
        <translation>Send &amp;e-post ...</translation>
    </message>
    <message>
        <source>&amp;Service Profiles</source>
        <translation>&amp;Serviceprofiler</translation>
    </message>
    <message>
        <source>&amp;Service Profiles ...</source>
        <translation>&amp;Serviceprofiler ...</translation>
    </message>
    <message>
        <source>&amp;Set Calibration</source>
        <translation>Se&amp;tt kalibrering</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Se&amp;tt fastpunkt</translation>
    </message>
    <message>
        <source>&amp;Several Rounds</source>
        <translation>&amp;Flere runder</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Ark</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>&amp;Trekk fra areal</translation>
    </message>
    <message>
        <source>&amp;Supplementary Tasks</source>
        <translation>Ti&amp;lleggsoppgaver</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Svensk</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;System Options ...</source>
        <translation>&amp;Systeminnstillinger ...</translation>
    </message>
    <message>
        <source>&amp;Time Table</source>
        <translation>Tidst&amp;abell</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Verktøylinje</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;User Administration ...</source>
        <translation>&amp;Brukeradministrasjon ...</translation>
    </message>
    <message>
        <source>&amp;Userdatabase Folder ...</source>
        <translation>Brukerda&amp;tabasemappe ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Vegg</translation>
    </message>
    <message>
        <source>&amp;Weekplanning ...</source>
        <translation>&amp;Ukeplanlegging ...</translation>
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
        <translation>'%1' er ikke en gyldig dato og tid</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' er ikke en gyldig desimalverdi</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' er ikke en gyldig heltallsverdi</translation>
    </message>
    <message>
        <source>'No cleaning'</source>
        <translation>'Ingen rengjøring'</translation>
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
        <translation>( Rengjøringstid /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspeksjon /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Maskin /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Annet arbeid, t.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Annet arbeid, t.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Annet arbeid, t.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Utendørsarbeid /</translation>
    </message>
    <message>
        <source>( Quality inspec. /</source>
        <translation>( Kvalitetsinsp. /</translation>
    </message>
    <message>
        <source>( Service Time /</source>
        <translation>( Servicetid /</translation>
    </message>
    <message>
        <source>( Technical Time /</source>
        <translation>( Teknisk tid /</translation>
    </message>
    <message>
        <source>( Window clean. /</source>
        <translation>( Vindusvask /</translation>
    </message>
    <message>
        <source>(%1) Selected elements</source>
        <translation>(%1) valgte elementer</translation>
    </message>
    <message>
        <source>(0) Selected elements</source>
        <translation>(0) valgte elementer</translation>
    </message>
    <message>
        <source>(Check ID)</source>
        <translation>(Check ID)</translation>
    </message>
    <message>
        <source>(If any)  Specific workplan(s)/department(s)</source>
        <translation>(Hvis noen)  Bestemte arbeidsplan(er)/avdeling(er)</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(Hvis noen) Bestemt utvalg, type 1 - Endre rapportnavnet på rapporten?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(Hvis noen) Bestemt utvalg, type 2 - Endre rapportnavnet på rapporten?</translation>
    </message>
    <message>
        <source>(No Time)</source>
        <translation>(Ingen tid)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(Opprinnelig basert på tid)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Noen)</translation>
    </message>
    <message>
        <source>(Write down, search, check &amp; correct)</source>
        <translation>(Noter, søk, kontroller &amp; rett)</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 måned</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 uke</translation>
    </message>
    <message>
        <source>2 times a year</source>
        <translation>2 ganger i året</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 uker</translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 ganger i året</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 uker</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>4 times a year</source>
        <translation>4 ganger i året</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 uker</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation>400 dpi</translation>
    </message>
    <message>
        <source>6 times a year</source>
        <translation>6 ganger i året</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>&lt; Browse for more ...&gt;</source>
        <translation>&lt; Bla gjennom for flere ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Standardbruker &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Ingen basissett tildelt &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; Ingen kobling &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No objectset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Ingen objektsett tildelt &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Finnes ikke &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; Objektet finnes ikke! &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Bla gjennom for flere ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Arbeidsareal  /  arbeidstid</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>Det finnes allerede en database med samme navn, prøv et annet navn.</translation>
    </message>
    <message>
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>En ny versjon av Kalvora er tilgjengelig: %1&#13;
&#13;
Vil du laste den ned nå?</translation>
    </message>
    <message>
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>En bestemt %1 er valgt som filter på de viste rutenettdataene.&#13;
Vil du midlertidig gi tegningen navn etter den valgte %2?</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>ALL PERIODS (1-3) - Assign Selected Freqs. to "All Periods"</source>
        <translation>ALLE PERIODER (1-3) - Tildel valgte frekv. til "Alle perioder"</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation>AQL</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>About Kalvora</source>
        <translation>Om Kalvora</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Acc. Levels</source>
        <translation>Tilg.nivåer</translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Godta bare ett tegnet "rom" per registrering.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Akseptområde</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Godkjent</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Godkjent uten inspeksjon</translation>
    </message>
    <message>
        <source>Access Level</source>
        <translation>Tilgangsnivå</translation>
    </message>
    <message>
        <source>Access Level Definitions</source>
        <translation>Definisjon av tilgangsnivåer</translation>
    </message>
    <message>
        <source>Access info:</source>
        <translation>Tilgangsinfo:</translation>
    </message>
    <message>
        <source>Access level information for current user:</source>
        <translation>Informasjon om tilgangsnivå for gjeldende bruker:</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Tilgangsnivå:</translation>
    </message>
    <message>
        <source>Access to online update:	Level 9</source>
        <translation>Tilgang til nettoppdatering:	Nivå 9</translation>
    </message>
    <message>
        <source>Accomplished</source>
        <translation>Utført</translation>
    </message>
    <message>
        <source>Accomplished - No colliding id's were found.</source>
        <translation>Utført - ingen kolliderende ID-er ble funnet.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>Ifølge beskrivelsen i standarden DSF 2451 er kvalitetsprofilen
for lav for hygienenivået til den valgte hygieniske romtypen.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>Ifølge beskrivelsen i standarden DSF 2451 passer den valgte hygieniske romtypen
bedre sammen med en annen kvalitetsprofil.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Handling......</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Aktivert</translation>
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
        <translation>Aktivt areal</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Aktive rom</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Aktiv sluttdato</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Aktivt nivå</translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Aktiv periode</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation>Beregning med faktiske dager/uker/måneder</translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Aktuell periode</translation>
    </message>
    <message>
        <source>Actual period alternative program id</source>
        <translation>Aktuell periode, alternativt program, id</translation>
    </message>
    <message>
        <source>Actual period alternative program name</source>
        <translation>Aktuell periode, alternativt program, navn</translation>
    </message>
    <message>
        <source>Actual period average daily cost basis</source>
        <translation>Aktuell periode, gjennomsnittlig daglig kostnad, basis</translation>
    </message>
    <message>
        <source>Actual period average daily cost total</source>
        <translation>Aktuell periode, gjennomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Actual period average daily cost trim</source>
        <translation>Aktuell periode, gjennomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Actual period average daily time basis</source>
        <translation>Aktuell periode, gjennomsnittlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Actual period average daily time total</source>
        <translation>Aktuell periode, gjennomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Actual period average daily time trim</source>
        <translation>Aktuell periode, gjennomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 Name</source>
        <translation>Aktuell periode, normal metode 1, navn</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 id</source>
        <translation>Aktuell periode, normal metode 1, id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 id</source>
        <translation>Aktuell periode, normal metode 2, id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 name</source>
        <translation>Aktuell periode, normal metode 2, navn</translation>
    </message>
    <message>
        <source>Actual period program Code</source>
        <translation>Aktuell periode, programkode</translation>
    </message>
    <message>
        <source>Actual period program id</source>
        <translation>Aktuell periode, program, id</translation>
    </message>
    <message>
        <source>Actual period program name</source>
        <translation>Aktuell periode, program, navn</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 id</source>
        <translation>Aktuell periode, grundig metode 1, id</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 name</source>
        <translation>Aktuell periode, grundig metode 1, navn</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 id</source>
        <translation>Aktuell periode, grundig metode 2, id</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 name</source>
        <translation>Aktuell periode, grundig metode 2, navn</translation>
    </message>
    <message>
        <source>Actual period trim method 1 Name</source>
        <translation>Aktuell periode, trimmetode 1, navn</translation>
    </message>
    <message>
        <source>Actual period trim method 1 id</source>
        <translation>Aktuell periode, trimmetode 1, id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 id</source>
        <translation>Aktuell periode, trimmetode 2, id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 name</source>
        <translation>Aktuell periode, trimmetode 2, navn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Add Child</source>
        <translation>Legg til undernivå</translation>
    </message>
    <message>
        <source>Add Free Text Line To Selected</source>
        <translation>Legg til fritekstlinje på valgte</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Legg til metoder for flere valgte objekter</translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Legg til notatlinje på valgte</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Legg til risikopunkter</translation>
    </message>
    <message>
        <source>Add branch</source>
        <translation>Legg til filial</translation>
    </message>
    <message>
        <source>Add build.grp.</source>
        <translation>Legg til bygn.grp.</translation>
    </message>
    <message>
        <source>Add build.part</source>
        <translation>Legg til bygn.del</translation>
    </message>
    <message>
        <source>Add building</source>
        <translation>Legg til bygning</translation>
    </message>
    <message>
        <source>Add changes to the database.</source>
        <translation>Legg til endringene i databasen.</translation>
    </message>
    <message>
        <source>Add country</source>
        <translation>Legg til land</translation>
    </message>
    <message>
        <source>Add cust.grp.</source>
        <translation>Legg til kundegrp.</translation>
    </message>
    <message>
        <source>Add cust.part</source>
        <translation>Legg til kundedel</translation>
    </message>
    <message>
        <source>Add customer</source>
        <translation>Legg til kunde</translation>
    </message>
    <message>
        <source>Add floor</source>
        <translation>Legg til etasje</translation>
    </message>
    <message>
        <source>Add flr.grp.</source>
        <translation>Legg til etasjegrp.</translation>
    </message>
    <message>
        <source>Add flr.part</source>
        <translation>Legg til etasjedel</translation>
    </message>
    <message>
        <source>Add free text</source>
        <translation>Legg til fritekst</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation>Legg til metode</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Legg til metoder for flere valgte objekter</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Legg til notat</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Legg til objekt</translation>
    </message>
    <message>
        <source>Add region</source>
        <translation>Legg til region</translation>
    </message>
    <message>
        <source>Add space</source>
        <translation>Legg til rom</translation>
    </message>
    <message>
        <source>Add space grp.</source>
        <translation>Legg til romgrp.</translation>
    </message>
    <message>
        <source>Add space part</source>
        <translation>Legg til romdel</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation>Legger til rom</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Ytterligere info</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Tilleggskrav</translation>
    </message>
    <message>
        <source>Additional Requirements</source>
        <translation>Tilleggskrav</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administrasjon</translation>
    </message>
    <message>
        <source>Administration Tools</source>
        <translation>Administrasjonsverktøy</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Adresses</source>
        <translation>Adresser</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>Fane for adresser synlig?</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avansert</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Venstrejuster</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Høyrejuster</translation>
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
        <translation>Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG-bildefil (*.jpg);;JPEG-bildefil (*.jpeg);;Punktgrafikk (*.bmp);;Ikoner (*.ico);;Utvidede metafiler (*.emf);;Metafiler (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>Alle tilgjengelige</translation>
    </message>
    <message>
        <source>All Periods</source>
        <translation>Alle perioder</translation>
    </message>
    <message>
        <source>All Plantypes</source>
        <translation>Alle plantyper</translation>
    </message>
    <message>
        <source>All assigned to workplans.</source>
        <translation>Alt tildelt arbeidsplaner.</translation>
    </message>
    <message>
        <source>All available work</source>
        <translation>Alt tilgjengelig arbeid</translation>
    </message>
    <message>
        <source>All avg.</source>
        <translation>Alle snitt</translation>
    </message>
    <message>
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Alle data går tapt, er du sikker på at du vil slette?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle filer (*.*)</translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>Alle nivåer?</translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Alle perioder</translation>
    </message>
    <message>
        <source>All plantypes</source>
        <translation>Alle plantyper</translation>
    </message>
    <message>
        <source>All selected customers</source>
        <translation>Alle valgte kunder</translation>
    </message>
    <message>
        <source>All selected levels</source>
        <translation>Alle valgte nivåer</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle typer</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>Alle arbeidstyper</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Allokert: %1   Ledig:%2</translation>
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
        <translation>Alt. prg.</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. eller pgm.</translation>
    </message>
    <message>
        <source>Alt. program</source>
        <translation>Alt. program</translation>
    </message>
    <message>
        <source>Alt. program %1</source>
        <translation>Alt. program %1</translation>
    </message>
    <message>
        <source>Alt. programcodes (P1: xxx) ...</source>
        <translation>Alt. programkoder (P1: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P2: xxx) ...</source>
        <translation>Alt. programkoder (P2: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P3: xxx) ...</source>
        <translation>Alt. programkoder (P3: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes, Period %1</source>
        <translation>Alt. programkoder, periode %1</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation>Alternative programmer, periode 1</translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation>Alternative programmer, periode 2</translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation>Alternative programmer, periode 3</translation>
    </message>
    <message>
        <source>Alternate SQL User-DB Name</source>
        <translation>Alternativt navn på SQL-brukerdatabase</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Alternativ programkode, periode %1</translation>
    </message>
    <message>
        <source>Alternativ Id</source>
        <translation>Alternativ id</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Alternativt navn</translation>
    </message>
    <message>
        <source>Alternative level names</source>
        <translation>Alternative nivånavn</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Rund alltid ned</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Rund alltid ned (min. 1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Rund alltid opp</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Antall dager</translation>
    </message>
    <message>
        <source>Amount used</source>
        <translation>Antall i bruk</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Antall:</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Det oppstod en feil ved tilkobling til datakilden med meldingen:
&#13;%1
&#13;Trykk OK for å koble til en annen, eller Avbryt for å avslutte!</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Det oppstod en feil ved tilkobling til datakilden med meldingen:
&#13;Det finnes ikke noe datagrensesnitt for denne tilkoblingstypen.
&#13;Trykk OK for å koble til en annen, eller Avbryt for å avslutte!</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Det oppstod en feil ved forsøk på å åpne databasen:
&#13;
&#13;%1
&#13;
&#13;Trykk OK for å koble til en annen, eller Avbryt for å avslutte!</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>Tid for siste bekreftelse. Alle data går tapt, er du sikker på at du vil slette?</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Vinkel: %1°</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Bruk korrigering på følgende opplysninger</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Bruker endringer ...</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Are you sure that "Kalvoras" Main Form settings?</source>
        <translation>Er du sikker på at innstillingene for "Kalvora"s hovedvindu skal tilbakestilles?</translation>
    </message>
    <message>
        <source>Are you sure that ALL form settings should be deleted from The Registration Database?</source>
        <translation>Er du sikker på at ALLE vindusinnstillinger skal slettes fra registeret?</translation>
    </message>
    <message>
        <source>Are you sure that you want do search (and expand) on ALL customers?</source>
        <translation>Er du sikker på at du vil søke (og utvide) i ALLE kunder?</translation>
    </message>
    <message>
        <source>Are you sure that you want expand ALL customers?</source>
        <translation>Er du sikker på at du vil utvide ALLE kunder?</translation>
    </message>
    <message>
        <source>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</source>
        <translation>Er du sikker på at du vil bytte arbeidsplanens plantype&#13;
fra plantype %1 til %2</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation>Er du sikker på at du vil kopiere valgte frekvenser&#13;
til alle de andre frekvensprofilene?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation>Er du sikker på at du vil kopiere valgte tidsdata&#13;
til alle de andre tidskolonnene?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation>Er du sikker på at du vil slette alle de valgte&#13;
frekvensene og tilbakestille dem til verdien 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation>Er du sikker på at du vil slette alle de valgte&#13;
tids- og/eller kostnadsfeltene og tilbakestille dem til verdien 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?&#13;
The affected "rooms" are shown as grayish marked on drawing.</source>
        <translation>Er du sikker på at du vil slette tegningsdata (inkludert tekster) fra alle de valgte nivåene i hovedtreet?&#13;
De berørte "rommene" vises gråaktig merket på tegningen.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Er du sikker på at du vil slette grafikken som er merket på fanen Tegning?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Er du sikker på at du vil slette tekstene fra de valgte objekt(ene)?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Er du sikker på at du vil slette denne periodeprofilen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Er du sikker på at du vil slette denne adressen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Er du sikker på at du vil slette denne kalenderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>Er du sikker på at du vil slette dette takelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this contact?</source>
        <translation>Er du sikker på at du vil slette denne kontakten?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this digitizer profile?</source>
        <translation>Er du sikker på at du vil slette denne digitizerprofilen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation>Er du sikker på at du vil slette dette gulvelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation>Er du sikker på at du vil slette denne gruppen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation>Er du sikker på at du vil slette dette inventarelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation>Er du sikker på at du vil slette denne metoden?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Er du sikker på at du vil slette dette objektet&#13;
og tilknyttede elementer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation>Er du sikker på at du vil slette dette utendørselementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation>Er du sikker på at du vil slette dette tilleggstidselementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation>Er du sikker på at du vil slette dette udefinerte elementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this user?</source>
        <translation>Er du sikker på at du vil slette denne brukeren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation>Er du sikker på at du vil slette dette veggelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation>Er du sikker på at du vil slette dette vinduselementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to load other user's option settings?</source>
        <translation>Er du sikker på at du vil laste inn en annen brukers innstillinger?</translation>
    </message>
    <message>
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Er du sikker på at du vil flytte dette objektet&#13;
og tilknyttede elementer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to print this screen?</source>
        <translation>Er du sikker på at du vil skrive ut denne skjermen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the customer-database?</source>
        <translation>Er du sikker på at du vil reparere kundedatabasen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the user-database?</source>
        <translation>Er du sikker på at du vil reparere brukerdatabasen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset all option setup to default?</source>
        <translation>Er du sikker på at du vil tilbakestille alle innstillinger til standard?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Er du sikker på at du vil tilbakestille det viste årets arbeidsdager til kalenderdagene?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Er du sikker på at du vil tilbakestille tekstankeret på de valgte objekt(ene)?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset workstate for all customer related levels?</source>
        <translation>Er du sikker på at du vil tilbakestille arbeidsstatus for alle kunderelaterte nivåer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set "ready for updateimport" workstate to all customer related levels?</source>
        <translation>Er du sikker på at du vil sette arbeidsstatus "klar for oppdateringsimport" på alle kunderelaterte nivåer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?</source>
        <translation>Er du sikker på at du vil sette/overskrive dørnummeret på alle valgte nivåer med registrert id/indeks?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation>Er du sikker på at du vil opprette romtegninger &#13;
fra DXF-laget:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Er du sikker på at du vil laste inn den valgte filen på nytt?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation>Er du sikker på at du vil endre arbeidstypekoblingen for alle valgte metoder?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation>Er du sikker på at du vil endre arbeidstypetilknytningen for alle valgte objekter?</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Areal</translation>
    </message>
    <message>
        <source>Area (%1)</source>
        <translation>Areal (%1)</translation>
    </message>
    <message>
        <source>Area Planning</source>
        <translation>Arealplanlegging</translation>
    </message>
    <message>
        <source>Area Planning / Work Assignment</source>
        <translation>Arealplanlegging / tildeling av arbeid</translation>
    </message>
    <message>
        <source>Area and Time columns</source>
        <translation>Kolonner for areal og tid</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Arealbasert</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Arealbaserte beregningsdata, min/m²</translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Arealbasert m/tid</translation>
    </message>
    <message>
        <source>Area brutto</source>
        <translation>Areal brutto</translation>
    </message>
    <message>
        <source>Area details</source>
        <translation>Arealdetaljer</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Areal netto</translation>
    </message>
    <message>
        <source>Area total</source>
        <translation>Areal totalt</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Arealvisning</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation>Areal+</translation>
    </message>
    <message>
        <source>Area-/Simple Calc.</source>
        <translation>Areal-/enkel beregn.</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Arealbasert datavisning.</translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Arealbaserte tidsdata</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Areal/omkrets</translation>
    </message>
    <message>
        <source>Area/Prod.</source>
        <translation>Areal/prod.</translation>
    </message>
    <message>
        <source>Area/Prod./Avg.</source>
        <translation>Areal/prod./snitt</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Areal/produkt.</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Areal/produkt.(snitt/dag)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Areal/arb.</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Areal/arb./snitt</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Areal/arbeids</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Areal/arbeids(snitt/dag)</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Areal:</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Arealbasert faktor</translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Pilmarkør</translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Spør ved ugyldig kobling</translation>
    </message>
    <message>
        <source>Ass. Basis</source>
        <translation>Tild. basis</translation>
    </message>
    <message>
        <source>Ass. Trim</source>
        <translation>Tild. trim</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Tildel</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation>Tildel hygienisk romtype:</translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation>Tildel NIR-profil:</translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation>Tildel romgruppe:</translation>
    </message>
    <message>
        <source>Assign Selected Workplan(s)</source>
        <translation>Tildel valgte arbeidsplan(er)</translation>
    </message>
    <message>
        <source>Assign Symbol</source>
        <translation>Tildel symbol</translation>
    </message>
    <message>
        <source>Assign To Grouping A</source>
        <translation>Tildel til gruppering A</translation>
    </message>
    <message>
        <source>Assign To Grouping B</source>
        <translation>Tildel til gruppering B</translation>
    </message>
    <message>
        <source>Assign Work</source>
        <translation>Tildel arbeid</translation>
    </message>
    <message>
        <source>Assign basismodel:</source>
        <translation>Tildel basismodell:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Tildel avdeling:</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Tildel flere symboler...</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Tildel kvalitetsprofil:</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Tildel valgte 'rom' til den aktive arbeidsplanen.</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Tildel det valgte rutenettet til rommene det klikkes på med penselen.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Tildel det valgte symbolet til et rom</translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Tildel serviceprofil:</translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Tildel til alle objekt-/arbeidstyper</translation>
    </message>
    <message>
        <source>Assign work</source>
        <translation>Tildel arbeid</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Tildel arbeidsplan:</translation>
    </message>
    <message>
        <source>Assigned / Planned Work</source>
        <translation>Tildelt / planlagt arbeid</translation>
    </message>
    <message>
        <source>Assigned building floors:</source>
        <translation>Tildelte bygningsetasjer:</translation>
    </message>
    <message>
        <source>Assigned buildings:</source>
        <translation>Tildelte bygninger:</translation>
    </message>
    <message>
        <source>Assigned cost groups</source>
        <translation>Tildelte kostnadsgrupper</translation>
    </message>
    <message>
        <source>Assigned rooms total area:</source>
        <translation>Tildelte roms samlede areal:</translation>
    </message>
    <message>
        <source>Assigned rooms total circumference:</source>
        <translation>Tildelte roms samlede omkrets:</translation>
    </message>
    <message>
        <source>Assigned rooms total height:</source>
        <translation>Tildelte roms samlede høyde:</translation>
    </message>
    <message>
        <source>Assigned rooms total volume:</source>
        <translation>Tildelte roms samlede volum:</translation>
    </message>
    <message>
        <source>Assigned rooms total wallspace:</source>
        <translation>Tildelte roms samlede veggareal:</translation>
    </message>
    <message>
        <source>Assigned totally:</source>
        <translation>Tildelt totalt:</translation>
    </message>
    <message>
        <source>Assigned with time:</source>
        <translation>Tildelt med tid:</translation>
    </message>
    <message>
        <source>Assigned work</source>
        <translation>Tildelt arbeid</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Tildelte arbeidsplaner</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Tildelt:</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Tildeler</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Tildeling av "kostnadsgruppe %1" til bestemte typer arbeid (objekt-/arbeidstype).
Venstreklikk for å tildele og høyreklikk for å fjerne tildelingen.</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</source>
        <translation>Tildeling av "kostnadsgruppe %1" til bestemte typer arbeid (objekt-/arbeidstype).&#13;
Venstreklikk for å tildele og høyreklikk for å fjerne tildelingen.</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Tildeling</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>Tildelingsfeil!</translation>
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
        <translation>Assistentnavn</translation>
    </message>
    <message>
        <source>Assistant(s)</source>
        <translation>Assistent(er)</translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistenter</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation>Høyst %1 elementer kan merkes.</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Godkjenning:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Opprett automatisk</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Autoinspeksjon</translation>
    </message>
    <message>
        <source>Auto sum</source>
        <translation>Autosum</translation>
    </message>
    <message>
        <source>Autoincrement Index Found</source>
        <translation>Funnede autoincrement-indekser</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Automatic Log-in</source>
        <translation>Automatisk pålogging</translation>
    </message>
    <message>
        <source>Automatic Log-in:</source>
        <translation>Automatisk pålogging:</translation>
    </message>
    <message>
        <source>Automatic Log-on with entered ID and Password.&#13;
The default user ID is 9999, with the log-in password the installation set.&#13;
&#13;
(Remember to activate!)</source>
        <translation>Automatisk pålogging med angitt ID og passord.&#13;
Standard bruker-ID er 9999, med påloggingspassordet installasjonen har satt.&#13;
&#13;
(Husk å aktivere!)</translation>
    </message>
    <message>
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Godta automatisk overskriving av en tidligere skrevet fil  -  Advarsel ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Fyll automatisk ut kravets standardverdi når inspeksjonen av rommet er utført.</translation>
    </message>
    <message>
        <source>Automatic generate a name for selected period profile.</source>
        <translation>Lag automatisk et navn for den valgte periodeprofilen.</translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Automatisk pålogging aktivert...</translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Legg PDF automatisk i kundens dokumentmappe hvis den finnes. Ellers i databasemappen.</translation>
    </message>
    <message>
        <source>Automatic suggest an door no. on creation.</source>
        <translation>Foreslå automatisk et dørnr. ved opprettelse.</translation>
    </message>
    <message>
        <source>Automatic suggest an id on creation of rooms.</source>
        <translation>Foreslå automatisk en id ved opprettelse av rom.</translation>
    </message>
    <message>
        <source>Automatically accept 'delete' actions...</source>
        <translation>Godta 'slett'-handlinger automatisk...</translation>
    </message>
    <message>
        <source>Automatically accept 'drag and drop' actions...</source>
        <translation>Godta 'dra og slipp'-handlinger automatisk...</translation>
    </message>
    <message>
        <source>Automatically get all the connected methods.</source>
        <translation>Hent automatisk alle tilknyttede metoder.</translation>
    </message>
    <message>
        <source>Automatically get the 'standard methods'.</source>
        <translation>Hent automatisk 'standardmetodene'.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Velg automatisk det nye rommet etter tegning</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message>
        <source>Automation, Other.........</source>
        <translation>Automatisering, annet.........</translation>
    </message>
    <message>
        <source>Automation, other</source>
        <translation>Automatisering, annet</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Finnes</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Gj.sn. daglig tid</translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Snittberegning</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Gjennomsnittlige daglige kostnader</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Gjennomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Gjennomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Gj.sn. daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily production area</source>
        <translation>Gjennomsnittlig daglig produksjonsareal</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Gjennomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Average daily time/costs</source>
        <translation>Gjennomsnittlig daglig tid/kostnad</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Gjennomsnittlig daglig arbeidsareal</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Gjennomsnittlig daglig arbeidsareal, #</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Gjennomsnittlig daglig arbeidsareal, m²</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>Avg. %1/hour</source>
        <translation>Snitt %1/time</translation>
    </message>
    <message>
        <source>Avg. %1/norm.</source>
        <translation>Snitt %1/norm.</translation>
    </message>
    <message>
        <source>Avg. Active %1</source>
        <translation>Snitt aktiv %1</translation>
    </message>
    <message>
        <source>Avg. Total %1</source>
        <translation>Snitt totalt %1</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Gj.sn. daglig tid</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Gjsn. produksjon</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>Venter på resultater</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Akser, rutenett og hjelpelinjer</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Backup amounts</source>
        <translation>Antall sikkerhetskopier</translation>
    </message>
    <message>
        <source>Backup sets</source>
        <translation>Sikkerhetskopisett</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sikkerhetskopier</translation>
    </message>
    <message>
        <source>Basic round</source>
        <translation>Grunnrunde</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>&amp;Basismodeller</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>Basis Model(s)</source>
        <translation>Basismodell(er)</translation>
    </message>
    <message>
        <source>Basis Models</source>
        <translation>Basismodeller</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Basissett</translation>
    </message>
    <message>
        <source>Basis Set conn.</source>
        <translation>Tilkn. basissett</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Basissett</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Basismodeller</translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Basisarbeid</translation>
    </message>
    <message>
        <source>Basis/Shift work</source>
        <translation>Basis-/skiftarbeid</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Basis/trim</translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Basismodel area-based data representation.</source>
        <translation>Basismodellens arealbaserte datavisning.</translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Konverteringsfil for basismodeller:</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Basismodellens objektbaserte datavisning.</translation>
    </message>
    <message>
        <source>Basismodel simple-based data representation.</source>
        <translation>Basismodellens enkle datavisning.</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation>Basismodeller</translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation>Basismodeller beregnet på nytt.</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudhastighet</translation>
    </message>
    <message>
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Fordi kunden har ett eller flere låste nivåer, kjøres sluttberegningen flere ganger for å få et presist resultat.</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Bak</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Punktgrafikk</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Punktgrafikkbildet er ugyldig</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Punktgrafikk (*.bmp)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation>Bygn.</translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation>Bygn.Sk.</translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation>Bygn.Sk.+</translation>
    </message>
    <message>
        <source>Blending (fade):</source>
        <translation>Toning (fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Toningsfunksjonalitet</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Bold single</source>
        <translation>Fet enkel</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Både basis- og trimarbeid</translation>
    </message>
    <message>
        <source>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</source>
        <translation>Vindusparametrene brukes både i basismodellen&#13;
og i basismodellen for vinduspuss.&#13;
&#13;
Vær oppmerksom på at denne parameteren påvirker begge beregningene.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bunn</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Filial</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Flytt fremst</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bla gjennom...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Bygning</translation>
    </message>
    <message>
        <source>Building Floors</source>
        <translation>Bygningsetasjer</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Bygningsgruppe</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>Bygnings-ID</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Bygningsnavn</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Bygningsdel</translation>
    </message>
    <message>
        <source>Building floor shifts</source>
        <translation>Etasjeskift</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Etasjeskift (+ ned)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Bygningens etasjer</translation>
    </message>
    <message>
        <source>Building group</source>
        <translation>Bygningsgruppe</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Bygningsnummer</translation>
    </message>
    <message>
        <source>Building part</source>
        <translation>Bygningsdel</translation>
    </message>
    <message>
        <source>Building shifts</source>
        <translation>Bygningsskift</translation>
    </message>
    <message>
        <source>Building shifts (+ return)</source>
        <translation>Bygningsskift (+ retur)</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Bygninger</translation>
    </message>
    <message>
        <source>Buildings, floors and rooms</source>
        <translation>Bygninger, etasjer og rom</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>Men slått AV på nivået!</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Knapp</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Knapp %1</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knapper</translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Hopp over kontrollen av kjørende program</translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - akser, rutenett og hjelpelinjer.....</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAD - overskrifter for rutenettyper</translation>
    </message>
    <message>
        <source>CAD Drawing</source>
        <translation>CAD-tegning</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>CAD-tegning:</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>CAD-innstillinger</translation>
    </message>
    <message>
        <source>CAD Options.........</source>
        <translation>CAD-innstillinger.........</translation>
    </message>
    <message>
        <source>CAD options</source>
        <translation>CAD-innstillinger</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>CAD-innstillinger (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>CEILING</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>Calc. And Draw Details</source>
        <translation>Beregnings- og tegningsdetaljer</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Beregner akkumulerte parametere...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Beregner akkumulerte summer...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Beregner akkumulerte summer... %1/%2</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Beregn arealer av/på (profesjonell / utkast)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Beregn målestokk</translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Beregn alle elementer (inventar, vegg osv.) som arealbaserte elementer (større areal = mer tid)</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Beregn følgende plantype(r)</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Beregn lengde: Sett 1. punkt ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Beregn lengde: Sett neste punkt ...</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Beregn nivå når det er endret og lagret.</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Beregn ny målestokk: Sett 1. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Beregn ny målestokk: Sett 2. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Calculate object as area-based</source>
        <translation>Beregn objektet arealbasert</translation>
    </message>
    <message>
        <source>Calculate objects as area-based time</source>
        <translation>Beregn objekter som arealbasert tid</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beregning</translation>
    </message>
    <message>
        <source>Calculation - Other</source>
        <translation>Beregning - annet</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Beregning - produksjon</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Beregningsdata</translation>
    </message>
    <message>
        <source>Calculation factor</source>
        <translation>Beregningsfaktor</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>Beregning av fellesareal skjer ...</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Beregningsalternativer</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Kalenderdager</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendere</translation>
    </message>
    <message>
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Kalibrering: Sett 1. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Kalibrering: Sett 2. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Det valgte nivået kan ikke flyttes. Det har samme bruker-ID som et annet under "Ny overordnet".</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation>Kan ikke sette inn arkreferanse!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbrutt</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cannot back up the database to %1: %2</source>
        <translation>Kan ikke sikkerhetskopiere databasen til %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation>Kan ikke opprette filen "%1". %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Kan ikke åpne filen "%1". %2</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Kan ikke lese %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
    <message>
        <source>Cannot write the file. %1</source>
        <translation>Filen kan ikke skrives. %1</translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Caps Lock: PÅ</translation>
    </message>
    <message>
        <source>Cei</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Cei.</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Cei.1</source>
        <translation>Tak.1</translation>
    </message>
    <message>
        <source>Cei.2</source>
        <translation>Tak.2</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation>Taksett</translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>Tak-id</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Takmetode</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Taknavn</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Taktyper &amp; metoder, inkludert takbasert inventar</translation>
    </message>
    <message>
        <source>Cell place outside the sheet: %1</source>
        <translation>Cellens plassering ligger utenfor arket: %1</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midten</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Endre bakgrunn</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Endre farge(r) a&amp;utomatisk</translation>
    </message>
    <message>
        <source>Change Connection Info</source>
        <translation>Endre tilknytningsinfo</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Bytt kundedatabase</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Bytt mappe</translation>
    </message>
    <message>
        <source>Change ISO Codes</source>
        <translation>Endre ISO-koder</translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Endre pass&amp;ord</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Bytt passord</translation>
    </message>
    <message>
        <source>Change Plantype Connection (Be aware)</source>
        <translation>Bytt plantypekobling (vær oppmerksom)</translation>
    </message>
    <message>
        <source>Change Tabsheet Position to...</source>
        <translation>Flytt fanene til...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Endre fanenes stil til...</translation>
    </message>
    <message>
        <source>Change Time &amp;Format</source>
        <translation>Endre tids&amp;format</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation>Endre tidsformat</translation>
    </message>
    <message>
        <source>Change User&amp;database ...</source>
        <translation>Bytt bruker&amp;database ...</translation>
    </message>
    <message>
        <source>Change User-database</source>
        <translation>Bytt brukerdatabase</translation>
    </message>
    <message>
        <source>Change User-database (Current: %1)</source>
        <translation>Bytt brukerdatabase (gjeldende: %1)</translation>
    </message>
    <message>
        <source>Change User-database (Server)  (Current: %1)</source>
        <translation>Bytt brukerdatabase (server)  (gjeldende: %1)</translation>
    </message>
    <message>
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Endre arbeidstype (på valgte objekter)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Endre arbeidstype (på valgte metoder)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Endre bakgrunn</translation>
    </message>
    <message>
        <source>Change customer database location</source>
        <translation>Endre plassering av kundedatabasen</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Endringsmappe:</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Endre skrifttype</translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Endre skrifttype...</translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Endre format</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Rette feil programkoder?</translation>
    </message>
    <message>
        <source>Change names</source>
        <translation>Endre navn</translation>
    </message>
    <message>
        <source>Change object relations</source>
        <translation>Endre objektrelasjoner</translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Bytt eller opprett en ny kundedatabase</translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Endre visningsmodus</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Endre tekstinfo på rom som ikke omfattes&#13;
av et "bestemt" utvalg nedenfor.</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Endre brukerindeksen</translation>
    </message>
    <message>
        <source>Change the calendar year.</source>
        <translation>Bytt kalenderår.</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Bytt tidsformat (kan endres i brukerinnstillingene)</translation>
    </message>
    <message>
        <source>Change timeformat</source>
        <translation>Bytt tidsformat</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Bytt til ID</translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Endre plassering av brukerdatabasen</translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Endre verdi</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Endre...</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Utførte endringer</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Det er gjort endringer som påvirker totalberegningen.&#13;
Beregne kunden på nytt?</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Endring av tegningsareal(er) ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Endring av tegningskvalitet ...</translation>
    </message>
    <message>
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Endring av info vil påvirke alle kunderelaterte nivåer!&#13;
Er det riktig?</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>Kontroller HKEY_CLASSES_ROOT for SQLOLEDB-enumeratorer</translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Kontroller unike indekser</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Check/correct for "Unique indexes" on levels</source>
        <translation>Kontroller/rett "unike indekser" på nivåer</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerer</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Kontrollerer data...</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>Kontrollerer unike indekser</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Søker etter oppdateringer på nettstedet.  Vent litt...</translation>
    </message>
    <message>
        <source>Checkmark(s)</source>
        <translation>Avkrysning(er)</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation>Avkrysning(er) som kreves for aksept.</translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation>Avkrysninger</translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation>Velg hvordan innsettingen av elementet skal håndteres:</translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation>Omkr.</translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation>Omkr.+</translation>
    </message>
    <message>
        <source>Circumf.</source>
        <translation>Omkr.</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation>Omkretsbasert</translation>
    </message>
    <message>
        <source>Circumference based w/time</source>
        <translation>Omkretsbasert m/tid</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Sted</translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Rengj.dager</translation>
    </message>
    <message>
        <source>Clean.days, act.per.</source>
        <translation>Rengj.dager, akt.per.</translation>
    </message>
    <message>
        <source>Clean.days, period 1</source>
        <translation>Rengj.dager, periode 1</translation>
    </message>
    <message>
        <source>Clean.days, period 2</source>
        <translation>Rengj.dager, periode 2</translation>
    </message>
    <message>
        <source>Clean.days, period 3</source>
        <translation>Rengj.dager, periode 3</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Rengjøring</translation>
    </message>
    <message>
        <source>Cleaning Areal</source>
        <translation>Rengjøringsareal</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Rengjøringsdager</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Rengjøringsrunde</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Rengjøringsdager</translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Rengjøringsteknisk tilleggsprosent</translation>
    </message>
    <message>
        <source>Cleaning, Technical, Machine</source>
        <translation>Rengjøring, teknisk, maskin</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Clear Workstate</source>
        <translation>Fjern arbeidsstatus</translation>
    </message>
    <message>
        <source>Clear Workstate (Customer and all sub levels)</source>
        <translation>Fjern arbeidsstatus (kunde og alle undernivåer)</translation>
    </message>
    <message>
        <source>Clear Workstate (incl. sub levels)</source>
        <translation>Fjern arbeidsstatus (inkl. undernivåer)</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation>Tøm alle valgte</translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Tøm søkeresultater</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Close the Kalvora</source>
        <translation>Lukk Kalvora</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Lukk vinduet</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Lukk den valgte digitizerprofilen</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Stengt</translation>
    </message>
    <message>
        <source>Cmin</source>
        <translation>Cmin</translation>
    </message>
    <message>
        <source>Cmin - Centi minutes</source>
        <translation>Cmin - centiminutter</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Col width</source>
        <translation>Kolonnebredde</translation>
    </message>
    <message>
        <source>Col width...</source>
        <translation>Kolonnebredde...</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Slå sammen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Fargetildeling (automatisk)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Farge på/av</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Fargeforløp - fra valgte til nederste element</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Fargeforløp - fra øverste til nederste element</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Fargeforløp - fra øverste til valgte element</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Fargeforløp - fra øverste via valgte (referansepunkt) til nederste element</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Farger (F/B)</translation>
    </message>
    <message>
        <source>Column count</source>
        <translation>Antall kolonner</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Antall kolonner...</translation>
    </message>
    <message>
        <source>Column(s)</source>
        <translation>Kolonne(r)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Kolonne(r):</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-port</translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation>Antall desimaler</translation>
    </message>
    <message>
        <source>Comma separated files (*.csv);;All files (*.*)</source>
        <translation>Kommadelte filer (*.csv);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comment/Link</source>
        <translation>Kommentar/lenke</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Kommentar/notat</translation>
    </message>
    <message>
        <source>CommentField</source>
        <translation>Kommentarfelt</translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Kommentarer &amp; notater</translation>
    </message>
    <message>
        <source>Comments and notes</source>
        <translation>Kommentarer og notater</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Beregning av fellesareal</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>Fellesareal beregnes på:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Confirm to save the changes to the properties?</source>
        <translation>Bekreft at endringene i egenskapene skal lagres?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Connected levels:</source>
        <translation>Tilknyttede nivåer:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Kobling</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Tilkoblingsegenskaper</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Tilkobling:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Tilknytninger</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Koblinger mellom basismodellens metoder og gulv.</translation>
    </message>
    <message>
        <source>Consultant</source>
        <translation>Konsulent</translation>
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
        <translation>Kontaktdata</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Kontakttyper</translation>
    </message>
    <message>
        <source>Contact names</source>
        <translation>Kontaktnavn</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Kontakt produktstøtten din og start programmet på nytt.</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Fane for kontakter synlig?</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innhold</translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Fortsett te&amp;gning</translation>
    </message>
    <message>
        <source>Convert From File</source>
        <translation>Konverter fra fil</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Copy (and overwrite) doornumber</source>
        <translation>Kopier (og overskriv) dørnummer</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Kopier - Merket tekst i PDF-leseren kan kopieres til utklippstavlen.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Kopier tegning til nivå</translation>
    </message>
    <message>
        <source>Copy Methods From PlanType %1</source>
        <translation>Kopier metoder fra plantype %1</translation>
    </message>
    <message>
        <source>Copy Object Details From Another Basismodel</source>
        <translation>Kopier objektdetaljer fra en annen basismodell</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Kopier objektdetaljer fra denne basismodellen</translation>
    </message>
    <message>
        <source>Copy Object Details From Workplan</source>
        <translation>Kopier objektdetaljer fra arbeidsplan</translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Kopier plantyper</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Kopier den valgte basismodellens objektdetaljer til alle valgte basismodeller (i denne visningen).</translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Kopier den valgte arbeidsplanens objektdetaljer til alle valgte arbeidsplaner (i denne visningen).</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Kopier til utklippstavlen</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopier alt</translation>
    </message>
    <message>
        <source>Copy following informations</source>
        <translation>Kopier følgende opplysninger</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Kopier frekvenser</translation>
    </message>
    <message>
        <source>Copy info to the following plantype(s)</source>
        <translation>Kopier info til følgende plantype(r)</translation>
    </message>
    <message>
        <source>Copy plantype info</source>
        <translation>Kopier plantypeinfo</translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation>Kopier valgte</translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation>Kopier valgte frekvenser til alle andre frekvenskolonner</translation>
    </message>
    <message>
        <source>Copy selected levels id to (door)number</source>
        <translation>Kopier valgte nivåers id til (dør)nummer</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation>Kopier valgte tidsdata til alle andre tidskolonner</translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation>Kopier valgte til frekvenskolonne</translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation>Kopier valgte til tidskolonne %1</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopierer</translation>
    </message>
    <message>
        <source>Copying database, this may take several minutes.</source>
        <translation>Kopierer databasen, dette kan ta flere minutter.</translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Kopiering av plantypedata vil påvirke alle kunderelaterte nivåer!&#13;
Er det riktig?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Kopierer... (trykk Esc for å avbryte)</translation>
    </message>
    <message>
        <source>Correct info on following plantype(s)</source>
        <translation>Rett info på følgende plantype(r)</translation>
    </message>
    <message>
        <source>Correct service info on corrention</source>
        <translation>Rett serviceinfo ved korrigering</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korreksjon</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Cost details</source>
        <translation>Kostnadsdetaljer</translation>
    </message>
    <message>
        <source>Cost groups</source>
        <translation>Kostnadsgrupper</translation>
    </message>
    <message>
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Kostnad per time for gjeldende kundes "kostnadsgruppe %1"</translation>
    </message>
    <message>
        <source>Cost per hour for current departments "Cost Group %1"</source>
        <translation>Kostnad per time for den aktuelle avdelingens "kostnadsgruppe %1"</translation>
    </message>
    <message>
        <source>Cost per hour for current workplans "Cost Group %1"</source>
        <translation>Kostnad per time for den aktuelle arbeidsplanens "kostnadsgruppe %1"</translation>
    </message>
    <message>
        <source>Cost, basis</source>
        <translation>Kostnad, basis</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Kostnad, totalt</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Kostnad, trim</translation>
    </message>
    <message>
        <source>Cost/hour</source>
        <translation>Kostnad/time</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation>Kostnad/runde</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Kostnad/år</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kostnader</translation>
    </message>
    <message>
        <source>Costs per 2 weeks</source>
        <translation>Kostnad per 2 uker</translation>
    </message>
    <message>
        <source>Costs per 2 weeks_Short</source>
        <translation>Kostnad/2 uker</translation>
    </message>
    <message>
        <source>Costs per 3 weeks</source>
        <translation>Kostnad per 3 uker</translation>
    </message>
    <message>
        <source>Costs per 3 weeks_Short</source>
        <translation>Kostnad/3 uker</translation>
    </message>
    <message>
        <source>Costs per 4 weeks</source>
        <translation>Kostnad per 4 uker</translation>
    </message>
    <message>
        <source>Costs per 4 weeks_Short</source>
        <translation>Kostnad/4 uker</translation>
    </message>
    <message>
        <source>Costs per cleaningday</source>
        <translation>Kostnad per rengjøringsdag</translation>
    </message>
    <message>
        <source>Costs per cleaningday_Short</source>
        <translation>Kostnad/rengj.dag</translation>
    </message>
    <message>
        <source>Costs per half year</source>
        <translation>Kostnad per halvår</translation>
    </message>
    <message>
        <source>Costs per half year_Short</source>
        <translation>Kostnad/halvår</translation>
    </message>
    <message>
        <source>Costs per month</source>
        <translation>Kostnad per måned</translation>
    </message>
    <message>
        <source>Costs per month_Short</source>
        <translation>Kostnad/måned</translation>
    </message>
    <message>
        <source>Costs per period</source>
        <translation>Kostnad per periode</translation>
    </message>
    <message>
        <source>Costs per period_Short</source>
        <translation>Kostnad/periode</translation>
    </message>
    <message>
        <source>Costs per quarter year</source>
        <translation>Kostnad per kvartal</translation>
    </message>
    <message>
        <source>Costs per quarter year_Short</source>
        <translation>Kostnad/kvartal</translation>
    </message>
    <message>
        <source>Costs per week</source>
        <translation>Kostnad per uke</translation>
    </message>
    <message>
        <source>Costs per week_Short</source>
        <translation>Kostnad/uke</translation>
    </message>
    <message>
        <source>Costs per year</source>
        <translation>Kostnad per år</translation>
    </message>
    <message>
        <source>Costs per year_Short</source>
        <translation>Kostnad/år</translation>
    </message>
    <message>
        <source>Costs, split on periods, object- and worktype</source>
        <translation>Kostnader fordelt på perioder, objekt- og arbeidstype</translation>
    </message>
    <message>
        <source>Could not connect to web-server, while attempting to look for updates.&#13;
Please switch off automatic look for updates in system settings, if this continues on every program start.</source>
        <translation>Kunne ikke koble til webserveren under søk etter oppdateringer.&#13;
Slå av automatisk søk etter oppdateringer i systeminnstillingene hvis dette skjer ved hver programstart.</translation>
    </message>
    <message>
        <source>Could not connect to web-server...</source>
        <translation>Kunne ikke koble til webserveren...</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Count All Dublets</source>
        <translation>Tell alle duplikater</translation>
    </message>
    <message>
        <source>Count Dublets Of Selected Unique ID</source>
        <translation>Tell duplikater av valgt unik ID</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation>Telt på dette punktet</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Teller:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opprett</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Opprett en ny database</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Opprett mappe</translation>
    </message>
    <message>
        <source>Create new Adress</source>
        <translation>Opprett ny adresse</translation>
    </message>
    <message>
        <source>Create new Contact</source>
        <translation>Opprett ny kontakt</translation>
    </message>
    <message>
        <source>Create new Object</source>
        <translation>Opprett nytt objekt</translation>
    </message>
    <message>
        <source>Create new room</source>
        <translation>Opprett nytt rom</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Opprett rom med tegning fra det aktive DXF-laget med "lukkede polylinjer"</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Opprett nytt nivå</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Opprettet:</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Opprettet: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Opprette rom fra DXF</translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Oppretter en ny mappe</translation>
    </message>
    <message>
        <source>Creating customer record from default data...</source>
        <translation>Oppretter kundepost fra standarddata...</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterier</translation>
    </message>
    <message>
        <source>Cross cursor</source>
        <translation>Kryssmarkør</translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Cts-flytkontroll for utdata</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>Curr. factor</source>
        <translation>Gjeld. faktor</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Nåværende</translation>
    </message>
    <message>
        <source>Current DB:</source>
        <translation>Gjeldende DB:</translation>
    </message>
    <message>
        <source>Current DB: %1</source>
        <translation>Gjeldende DB: %1</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Nåværende areal</translation>
    </message>
    <message>
        <source>Current basis model set:</source>
        <translation>Gjeldende basismodellsett:</translation>
    </message>
    <message>
        <source>Current connection to digitizer:</source>
        <translation>Gjeldende tilkobling til digitizer:</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Dagens dato</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Gjeldende plassering:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Gjeldende objekt</translation>
    </message>
    <message>
        <source>Current selected customer</source>
        <translation>Gjeldende valgt kunde</translation>
    </message>
    <message>
        <source>Current selected level</source>
        <translation>Gjeldende valgt nivå</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Gjeldende sett:</translation>
    </message>
    <message>
        <source>Current status</source>
        <translation>Gjeldende status</translation>
    </message>
    <message>
        <source>Current userdatabase information:</source>
        <translation>Informasjon om gjeldende brukerdatabase:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Customer Bound</source>
        <translation>Kundebundet</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Kundekorreksjonssenter</translation>
    </message>
    <message>
        <source>Customer Group</source>
        <translation>Kundegruppe</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kunde-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundenavn</translation>
    </message>
    <message>
        <source>Customer Options</source>
        <translation>Kundeinnstillinger</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Kundedel</translation>
    </message>
    <message>
        <source>Customer Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the cusomer related documents.</source>
        <translation>Kundens mappe.&#13;
&#13;
[Venstreklikk] Åpne mappen for å se filene i den.&#13;
[Høyreklikk] Velg mappen for kundens dokumenter.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Kundesøk</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Kunden mangler nødvendige tilknytninger</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>Kundedatabasens informasjonsfil finnes ikke!</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Kundedatabase:
%1</translation>
    </message>
    <message>
        <source>Customer group</source>
        <translation>Kundegruppe</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Customer part</source>
        <translation>Kundedel</translation>
    </message>
    <message>
        <source>Customer related</source>
        <translation>Kunderelatert</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Kundespesifikke ISO-kodenavn</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Kundespesifikke kontaktnavn</translation>
    </message>
    <message>
        <source>Customer related costs</source>
        <translation>Kunderelaterte kostnader</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunder</translation>
    </message>
    <message>
        <source>Customers Image/Photo Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the customer related images/photos.</source>
        <translation>Mappe for kundens bilder/fotoer.&#13;
&#13;
[Venstreklikk] Åpne mappen for å se filene i den.&#13;
[Høyreklikk] Velg mappen for kundens bilder/fotoer.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tilpass</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Cut not copy a file, try again.</source>
        <translation>Kunne ikke kopiere en fil, prøv igjen.</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation>Klipper ut... (trykk Esc for å avbryte)</translation>
    </message>
    <message>
        <source>D&amp;rawing</source>
        <translation>&amp;Tegning</translation>
    </message>
    <message>
        <source>D&amp;utch</source>
        <translation>Nede&amp;rlandsk</translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>STANDARDINNSTILLINGER</translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>SLETTING</translation>
    </message>
    <message>
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>SLETTING AV BAKGRUNNSGRAFIKKFIL</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>SLETTING AV GRAFIKK FOR DET MERKEDE I HOVEDTREET</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>DXF-tegning (*.DXF)</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Danish long date</source>
        <translation>Dansk lang dato</translation>
    </message>
    <message>
        <source>Danish short date</source>
        <translation>Dansk kort dato</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Gjør valgte nivåer mørkere mens rutenettet er på.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databiter</translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Datareparasjon</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Datatilkobling</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Datatilkobling - velg en kundedatabase...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Datatilkobling - velg en server...</translation>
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
        <translation>Data i mappen:
&#13;#s#
&#13;
&#13;er fra en eldre versjon av Kalvora.
&#13;Dataene oppdateres til den nødvendige versjonen.
&#13;
&#13;For å unngå feil må du sørge for at du har en sikkerhetskopi av disse dataene.
&#13;Ikke fortsett før du er sikker !!
&#13;
&#13;Kalvora prøver også å lage en sikkerhetskopi,
&#13;Sikkerhetskopien plasseres i
&#13;#d#
&#13;
&#13;MEN IKKE BRUK DENNE SOM DEN ENESTE SIKKERHETSKOPIEN !!
&#13;Brinlow fraskriver seg ethvert ansvar for tap av data
&#13;som følge av oppdateringen. Du gjør dette på eget ansvar!
&#13;
&#13;SØRG DERFOR FOR Å HA DIN EGEN SIKKERHETSKOPI FØR DU FORTSETTER !!</translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Data beregnes som m²-baserte data.</translation>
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
        <translation>Data flyttes til en annen kunde eller en annen relasjon.&#13;
Relasjonen til avdelings- og arbeidsplandata går tapt !!!&#13;
&#13;
DATA KOPIERES: For å sikre at data ikke skades, kopierer vi dem i stedet for å flytte dem.&#13;
Slett de opprinnelige dataene etterpå.&#13;
&#13;
Er du sikker på at du vil flytte disse dataene&#13;
og tilknyttede elementer?</translation>
    </message>
    <message>
        <source>Database Dates</source>
        <translation>Databasedatoer</translation>
    </message>
    <message>
        <source>Database Object Information</source>
        <translation>Informasjon om databaseobjekt</translation>
    </message>
    <message>
        <source>Database Options - Contacts.........</source>
        <translation>Databaseinnstillinger - kontakter.........</translation>
    </message>
    <message>
        <source>Database Options - Furnish levels.........</source>
        <translation>Databaseinnstillinger - møbleringsnivåer.........</translation>
    </message>
    <message>
        <source>Database Options - ISO codes.........</source>
        <translation>Databaseinnstillinger - ISO-koder.........</translation>
    </message>
    <message>
        <source>Database Options - Symbol Layers.........</source>
        <translation>Databaseinnstillinger - symbollag.........</translation>
    </message>
    <message>
        <source>Database Options.........</source>
        <translation>Databaseinnstillinger.........</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Databasereparasjonsverktøy</translation>
    </message>
    <message>
        <source>Database management</source>
        <translation>Databasebehandling</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Databaseinnstillinger</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Databases on other servers can't be deleted.</source>
        <translation>Databaser på andre servere kan ikke slettes.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>Dato-id  (f.eks. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Datomaske</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Dato: #1   Tid: #2   /#3</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dag(er)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dager</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Dager per år</translation>
    </message>
    <message>
        <source>Days per. year</source>
        <translation>Dager per år</translation>
    </message>
    <message>
        <source>Decimal number</source>
        <translation>Desimaltall</translation>
    </message>
    <message>
        <source>Decimal number default</source>
        <translation>Desimaltall, standard</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Desimaler</translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Desimeter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default &amp;Customer Options ...</source>
        <translation>Standard &amp;kundeinnstillinger ...</translation>
    </message>
    <message>
        <source>Default &amp;User Options ...</source>
        <translation>Standard br&amp;ukerinnstillinger ...</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Liste over standardskrifttyper</translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Standardverdi</translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation>Standardavkrysning(er):</translation>
    </message>
    <message>
        <source>Default object-/worktypes</source>
        <translation>Standardobjekt-/arbeidstyper</translation>
    </message>
    <message>
        <source>Default room texts</source>
        <translation>Standardtekster for rom</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Forhåndsvalgt verdi:</translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Standardtildeling av arbeid</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Defaults for this page</source>
        <translation>Standardverdier for denne siden</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Standardverdier for alle sider</translation>
    </message>
    <message>
        <source>Defined On Workplan</source>
        <translation>Definert i arbeidsplan</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definisjoner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete %1 in %2 folder(s)?</source>
        <translation>Slette %1 i %2 mappe(r)?</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Slett (Del)</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Slett ALLE tegningsdata på valgte rom</translation>
    </message>
    <message>
        <source>Delete ALL found files</source>
        <translation>Slett ALLE funnede filer</translation>
    </message>
    <message>
        <source>Delete All Formsettings (Placement etc.)</source>
        <translation>Slett alle vindusinnstillinger (plassering osv.)</translation>
    </message>
    <message>
        <source>Delete Drawing</source>
        <translation>Slett tegning</translation>
    </message>
    <message>
        <source>Delete Last Point</source>
        <translation>Slett siste punkt</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Slett seksjon</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Slett valgte</translation>
    </message>
    <message>
        <source>Delete Specific Note Line From Selected</source>
        <translation>Slett bestemt notatlinje fra valgte</translation>
    </message>
    <message>
        <source>Delete all objects of the %1 marked levels? This cannot be undone.</source>
        <translation>Slette alle objekter på de %1 merkede nivåene? Dette kan ikke angres.</translation>
    </message>
    <message>
        <source>Delete comment information</source>
        <translation>Slett kommentarinformasjon</translation>
    </message>
    <message>
        <source>Delete connection to picture.</source>
        <translation>Slett koblingen til bildet.</translation>
    </message>
    <message>
        <source>Delete current selected Adress</source>
        <translation>Slett den valgte adressen</translation>
    </message>
    <message>
        <source>Delete current selected Contact</source>
        <translation>Slett den valgte kontakten</translation>
    </message>
    <message>
        <source>Delete current selected object</source>
        <translation>Slett det valgte objektet</translation>
    </message>
    <message>
        <source>Delete database(es)</source>
        <translation>Slett database(r)</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Slett fritekstinformasjon</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Slett ugyldige koblinger</translation>
    </message>
    <message>
        <source>Delete last point</source>
        <translation>Sletter det siste punktet</translation>
    </message>
    <message>
        <source>Delete lines from the selected room(s)</source>
        <translation>Slett linjer fra de valgte rommene</translation>
    </message>
    <message>
        <source>Delete selected file</source>
        <translation>Slett valgt fil</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Slett ark</translation>
    </message>
    <message>
        <source>Delete specific free drawing text line from selected</source>
        <translation>Slett bestemt fri tegningstekstlinje fra valgte</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Slett tekst fra valgte rom</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Slett bruker</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>Deletes the selected levels drawing data,&#13;
even thou you are not on the drawing tabsheet.</source>
        <translation>Sletter tegningsdataene til de valgte nivåene,&#13;
selv om du ikke er på fanen Tegning.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Sletter</translation>
    </message>
    <message>
        <source>Deleting Marked Graphics</source>
        <translation>Sletting av merket grafikk</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Slette objekt?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Sletting av valgte</translation>
    </message>
    <message>
        <source>Dep.</source>
        <translation>Avd.</translation>
    </message>
    <message>
        <source>Dep. %1</source>
        <translation>Avd. %1</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdeling</translation>
    </message>
    <message>
        <source>Department %1</source>
        <translation>Avdeling %1</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Avdeling A</translation>
    </message>
    <message>
        <source>Department A ID</source>
        <translation>Avdeling A, ID</translation>
    </message>
    <message>
        <source>Department A Name</source>
        <translation>Avdeling A, navn</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Avdeling B</translation>
    </message>
    <message>
        <source>Department B ID</source>
        <translation>Avdeling B, ID</translation>
    </message>
    <message>
        <source>Department B Name</source>
        <translation>Avdeling B, navn</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Avdeling C</translation>
    </message>
    <message>
        <source>Department C ID</source>
        <translation>Avdeling C, ID</translation>
    </message>
    <message>
        <source>Department C Name</source>
        <translation>Avdeling C, navn</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Avdeling D</translation>
    </message>
    <message>
        <source>Department D ID</source>
        <translation>Avdeling D, ID</translation>
    </message>
    <message>
        <source>Department D Name</source>
        <translation>Avdeling D, navn</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Avdeling E</translation>
    </message>
    <message>
        <source>Department E ID</source>
        <translation>Avdeling E, ID</translation>
    </message>
    <message>
        <source>Department E Name</source>
        <translation>Avdeling E, navn</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Avdeling F</translation>
    </message>
    <message>
        <source>Department F ID</source>
        <translation>Avdeling F, ID</translation>
    </message>
    <message>
        <source>Department F Name</source>
        <translation>Avdeling F, navn</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Avdeling G</translation>
    </message>
    <message>
        <source>Department G ID</source>
        <translation>Avdeling G, ID</translation>
    </message>
    <message>
        <source>Department G Name</source>
        <translation>Avdeling G, navn</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Avdeling H</translation>
    </message>
    <message>
        <source>Department H ID</source>
        <translation>Avdeling H, ID</translation>
    </message>
    <message>
        <source>Department H Name</source>
        <translation>Avdeling H, navn</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Avdeling I</translation>
    </message>
    <message>
        <source>Department I ID</source>
        <translation>Avdeling I, ID</translation>
    </message>
    <message>
        <source>Department I Name</source>
        <translation>Avdeling I, navn</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Avdeling J</translation>
    </message>
    <message>
        <source>Department J ID</source>
        <translation>Avdeling J, ID</translation>
    </message>
    <message>
        <source>Department J Name</source>
        <translation>Avdeling J, navn</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Valg av avdeling</translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Innstillinger for avdelingstypenavn</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Tillegg av avdeling</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Avdelingstilknytning</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Avdelingsdata</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Avdelingsfaktor</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Avdelingsfaktorer</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Avdelingsprosent</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Avdelingsrelaterte kostnader</translation>
    </message>
    <message>
        <source>Department, Type %1</source>
        <translation>Avdeling, type %1</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelinger</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Avdelinger, type %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>Beskrivelsen er lik programkoden</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Beskrivelser............</translation>
    </message>
    <message>
        <source>Detail reg.</source>
        <translation>Detaljreg.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Details  [%1 Marked]</source>
        <translation>Detaljer  [%1 merket]</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Utv.-innstillinger</translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>&amp;Utvikler</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Innstillinger for utviklere</translation>
    </message>
    <message>
        <source>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</source>
        <translation>Merk forskjell !!
Den valgte hygieniske romtypen avviker fra basismodellens innstilling.

Dobbeltklikk for å hente innstillingene fra basismodellen.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>Merk forskjell !!
Frekvensen avviker fra serviceprofilens innstilling.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>Merk forskjell !!
Programmet avviker fra serviceprofilens innstilling.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>Merk forskjell !!
Kvalitetsprofilen avviker fra serviceprofilens innstilling.</translation>
    </message>
    <message>
        <source>Digiti&amp;zer Active / ON</source>
        <translation>Digiti&amp;zer aktiv / PÅ</translation>
    </message>
    <message>
        <source>Digitizer</source>
        <translation>Digitizer</translation>
    </message>
    <message>
        <source>Digitizer Settings</source>
        <translation>Digitizerinnstillinger</translation>
    </message>
    <message>
        <source>Digitizer button assigning</source>
        <translation>Tildeling av digitizerknapper</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>Digitizerprofilens ID-nummer</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Digitizerprofilens navn (dobbeltklikk for å velge en standardprofil)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizer-innstillinger</translation>
    </message>
    <message>
        <source>Dimensions (Area etc.)</source>
        <translation>Dimensjoner (areal osv.)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>Mappen eller databasen finnes allerede!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiver</translation>
    </message>
    <message>
        <source>Disabled, no syncronization</source>
        <translation>Deaktivert, ingen synkronisering</translation>
    </message>
    <message>
        <source>Disables the blending on "slow" computers.</source>
        <translation>Slår av toningen på "trege" datamaskiner.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Visningsformat</translation>
    </message>
    <message>
        <source>Display the room texts (On/Off)</source>
        <translation>Vis romtekstene (av/på)</translation>
    </message>
    <message>
        <source>Displayed time format.........</source>
        <translation>Vist tidsformat.........</translation>
    </message>
    <message>
        <source>Displayed time/costs formats</source>
        <translation>Viste formater for tid/kostnader</translation>
    </message>
    <message>
        <source>Distribution &amp;Key ...</source>
        <translation>Fordelings&amp;nøkkel ...</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisjon med null</translation>
    </message>
    <message>
        <source>Do NOT copy to locked levels!</source>
        <translation>Kopier IKKE til låste nivåer!</translation>
    </message>
    <message>
        <source>Do NOT recalculate locked levels!</source>
        <translation>IKKE beregn låste nivåer på nytt!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>Hent IKKE på låste nivåer!</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Ikke knytt noen metoder automatisk.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Gjør ingenting</translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Utfør std. trimarbeid</translation>
    </message>
    <message>
        <source>Do you want to apply changes to the marked rooms?</source>
        <translation>Vil du bruke endringene på de merkede rommene?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Vil du tildele symboler til alle merkede rom?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Vil du endre %1 merkede objekt(er) til: %2?</translation>
    </message>
    <message>
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>Vil du laste inn innstillingene for korte og lange frekvens-&#13;
beskrivelser fra standardinnstillingene dine?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Vil du beregne areal(er) for de merkede objekt(ene) på nytt?</translation>
    </message>
    <message>
        <source>Do you want to reset password for the current selected user?
&#13;The password will be %1</source>
        <translation>Vil du tilbakestille passordet for den valgte brukeren?
&#13;Passordet blir %1</translation>
    </message>
    <message>
        <source>Do you want to start operation 'Find lazy users' ?</source>
        <translation>Vil du starte handlingen 'Finn inaktive brukere'?</translation>
    </message>
    <message>
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Last ned ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Fest ved siden av hovedtreet</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Fest til venstre for tegningen</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Fest til høyre for tegningen</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Fest igjen</translation>
    </message>
    <message>
        <source>Don't include methods</source>
        <translation>Ikke ta med metoder</translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Ikke beregn på nytt</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Ikke kjør utvalg</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Ikke lagre kategoriopplysninger.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Ikke lagre endringene.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Ikke lagre objekt</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Ikke lagre opplysninger om tilleggstid.</translation>
    </message>
    <message>
        <source>Don't show any warning</source>
        <translation>Ikke vis noen advarsel</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>Ikke vis denne meldingen igjen.</translation>
    </message>
    <message>
        <source>Don't use any trim calculation on customer</source>
        <translation>Bruk ingen trimberegning på kunden</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Ferdig...</translation>
    </message>
    <message>
        <source>Door no</source>
        <translation>Dørnr.</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Dobbel linje</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation>Det er funnet duplikater i NIR-risikopunktdata i inspeksjonen - de slettes før import!</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Download NOT OK</source>
        <translation>Nedlasting IKKE OK</translation>
    </message>
    <message>
        <source>Download OK</source>
        <translation>Nedlasting OK</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Laste ned?</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2 ...</source>
        <translation>Laster ned fil %1 av %2 ...</translation>
    </message>
    <message>
        <source>Downloading file: %1...</source>
        <translation>Laster ned fil: %1...</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Utkast</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>Tegn &amp;linjer</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>Te&amp;gn vegger</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tegning</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Tegningsverktøy</translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Tegningsformat</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Tegningsnavn:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Tegningsegenskaper</translation>
    </message>
    <message>
        <source>Drawing related text</source>
        <translation>Tekst til tegningen</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Tegning(er) finnes</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Tegning/tegnforklaring</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Tegninger</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Tegnet</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Dsr-flytkontroll for utdata</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr-flytkontroll for inndata</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Eksporter til E&amp;xcel ...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>FEIL! - Kolonnen er allerede brukt!</translation>
    </message>
    <message>
        <source>EXPAND ALL</source>
        <translation>UTVID ALLE</translation>
    </message>
    <message>
        <source>Ec&amp;onomy</source>
        <translation>&amp;Økonomi</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Økonomi</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Økonomi:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Edit Grid</source>
        <translation>Rediger rutenett</translation>
    </message>
    <message>
        <source>Edit Instructions</source>
        <translation>Rediger instrukser</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Rediger periodeprofil </translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Rediger seksjon</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation>Rediger ark</translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Rediger rutenett</translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation>Rediger objektmetode</translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation>Rediger objektmetodens tid</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation>Rediger ark</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Rediger...</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Tom streng</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiver</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Aktiver muligheten til å endre "Inndatatype"</translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Slå på komprimering for mindre filer (tidkrevende)</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation>Aktiver prøvetaking under inspeksjon av et rom med dette tilleggskravet.</translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation>Aktivering</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Sluttdato</translation>
    </message>
    <message>
        <source>Endcalculation</source>
        <translation>Sluttberegning</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Sluttberegning   (%1  %2)  [aktiv plantype]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Sluttberegningsfaktor</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Det finnes en sluttberegningsfaktor på denne plantypen,&#13;
men den er deaktivert.&#13;
&#13;
Klikk for å aktivere faktoren igjen.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Det finnes en sluttberegningsfaktor på denne plantypen.&#13;
Klikk for å deaktivere faktoren.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Avsluttet</translation>
    </message>
    <message>
        <source>Englich long date</source>
        <translation>Engelsk lang dato</translation>
    </message>
    <message>
        <source>Englich short date</source>
        <translation>Engelsk kort dato</translation>
    </message>
    <message>
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation>Skriv inn navn</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Skriv søketekst her...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Error accessing data set</source>
        <translation>Feil ved tilgang til datasettet</translation>
    </message>
    <message>
        <source>Error asigning data</source>
        <translation>Feil ved tildeling av data</translation>
    </message>
    <message>
        <source>Error calculate departments times</source>
        <translation>Feil ved beregning av avdelingens tider</translation>
    </message>
    <message>
        <source>Error changing Alternate SQL User-DB Name!</source>
        <translation>Feil ved endring av alternativt navn på SQL-brukerdatabase!</translation>
    </message>
    <message>
        <source>Error color, general errors in input/output</source>
        <translation>Feilfarge, generelle feil i inn-/utdata</translation>
    </message>
    <message>
        <source>Error completing job</source>
        <translation>Feil ved fullføring av jobben</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>Feil ved oppretting av mappe!</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Feil ved fjerning av alle lister</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Feil ved søk etter skjema for stikkprøvenivåer</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Feil ved import.</translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Feil i programinfo!!!!</translation>
    </message>
    <message>
        <source>Error in calculated length</source>
        <translation>Feil i beregnet lengde</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Feil i målestokk</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Feil i seksjon</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Feil i valg av størrelse</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Feil i zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation>Feilinfo...</translation>
    </message>
    <message>
        <source>Error loading data, with message:</source>
        <translation>Feil ved innlasting av data, med meldingen:</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>Feil ved innlesing av listen!</translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Feil ved lesing av tegningen med meldingen:</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Feil ved omberegning av nivåer.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Feil ved omberegning av arbeidsplaner.</translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Feil ved lagring av tider</translation>
    </message>
    <message>
        <source>Error translating the code!</source>
        <translation>Feil ved oversettelse av koden!</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation>Feil ved angring!</translation>
    </message>
    <message>
        <source>Error updating Area totals</source>
        <translation>Feil ved oppdatering av arealtotaler</translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Feil ved oppdatering av rapporten %1
&#13;Feilmelding: </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>Feil ved oppdatering av systemrapportene!
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Feil!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Feil!!!</translation>
    </message>
    <message>
        <source>Errors Found</source>
        <translation>Funnede feil</translation>
    </message>
    <message>
        <source>Errors Found And Corrected</source>
        <translation>Funnede og rettede feil</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Partall</translation>
    </message>
    <message>
        <source>Even planning, all</source>
        <translation>Jevn planlegging, alle</translation>
    </message>
    <message>
        <source>Even planning, selected</source>
        <translation>Jevn planlegging, valgte</translation>
    </message>
    <message>
        <source>Every 14th day</source>
        <translation>Hver 14. dag</translation>
    </message>
    <message>
        <source>Every 2nd day</source>
        <translation>Annenhver dag</translation>
    </message>
    <message>
        <source>Every 2nd period</source>
        <translation>Annenhver periode</translation>
    </message>
    <message>
        <source>Every 3rd period</source>
        <translation>Hver 3. periode</translation>
    </message>
    <message>
        <source>Every 4th period</source>
        <translation>Hver 4. periode</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Eks</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Utelat arbeidsplan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Expires at:</source>
        <translation>Utløper:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Utforsker</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation>Eksporter CAD-innstillinger</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>Eksporter CAD-innstillinger...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>Eksporter CAD-innstillinger</translation>
    </message>
    <message>
        <source>Export Database Options...</source>
        <translation>Eksporter databaseinnstillinger...</translation>
    </message>
    <message>
        <source>Export System Options...</source>
        <translation>Eksporter systeminnstillinger...</translation>
    </message>
    <message>
        <source>Export User Options...</source>
        <translation>Eksporter brukerinnstillinger...</translation>
    </message>
    <message>
        <source>Export database options</source>
        <translation>Eksporter databaseinnstillinger</translation>
    </message>
    <message>
        <source>Export system options</source>
        <translation>Eksporter systeminnstillinger</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksporter...</translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Inspeksjonsresultat eksportert som CSV</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Fremhev</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Eksterne tegninger</translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Eksterne tegninger ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormater</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unksjon</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>M.N.</translation>
    </message>
    <message>
        <source>FAILED !!!</source>
        <translation>MISLYKTES !!!</translation>
    </message>
    <message>
        <source>FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>FTE - Full-time Equivalent</source>
        <translation>FTE - fulltidsekvivalent</translation>
    </message>
    <message>
        <source>FTE: Full-time equivalent</source>
        <translation>FTE: Fulltidsekvivalent</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Telefaks</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Factor for calculated ceiling objects.</source>
        <translation>Faktor for beregnede takobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated floor objects.</source>
        <translation>Faktor for beregnede gulvobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated inventory objects.</source>
        <translation>Faktor for beregnede inventarobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated outdoor objects.</source>
        <translation>Faktor for beregnede utendørsobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Faktor for beregnet tilleggstid.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Faktor for beregnede veggobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Faktor for beregnede vinduobjekter.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Faktorinfo</translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Faktorinformasjon</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Faktorer</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Kunne ikke opprette nøkkelen %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Kunne ikke slette nøkkelen %1</translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation>Kunne ikke slette verdien '%1'</translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation>Kunne ikke lagre registerfilen</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>Kunne ikke angi data for '%1'</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Usann</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fot</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>Feltet '%1' ble ikke funnet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>Filversjon: </translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Filversjon: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Filesize:</source>
        <translation>Filstørrelse:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Find &amp;All</source>
        <translation>Søk all&amp;e</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Søk &amp;neste</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>Finn 'late brukere'</translation>
    </message>
    <message>
        <source>Find Customer...</source>
        <translation>Finn kunde...</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Søk &amp;første</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Finn inaktive brukere...</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Finn rom som hører til den merkede seksjonen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Finn neste</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>Søk fo&amp;rrige</translation>
    </message>
    <message>
        <source>Find file</source>
        <translation>Finn fil</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Rett "Unik ID"-problemer på kunde</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Fastpunkt: Sett 1. punkt ... (på skjermen)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Fastpunkt: Sett 2. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Flat Buttons</source>
        <translation>Flate knapper</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Bytt bakgrunns- og forgrunnsfargene</translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Flo.1</source>
        <translation>Gulv.1</translation>
    </message>
    <message>
        <source>Flo.2</source>
        <translation>Gulv.2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisjon med null (flyttall)</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Floor And Floor Method</source>
        <translation>Gulv og gulvmetode</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Etasjegruppe</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>Etasje-ID</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>Etasje-ID(-er)</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Etasjenavn</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Etasjenavn</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Etasjedel</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation>Gulvsett</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Gulvtype</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Gulvtype(r)</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation>Gulvbundet</translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation>Gulvkobling</translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation>Gulvfaktor</translation>
    </message>
    <message>
        <source>Floor group</source>
        <translation>Gulvgruppe</translation>
    </message>
    <message>
        <source>Floor id</source>
        <translation>Gulv-id</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Gulvinfo</translation>
    </message>
    <message>
        <source>Floor info-tab visible?</source>
        <translation>Fane for gulvinfo synlig?</translation>
    </message>
    <message>
        <source>Floor method</source>
        <translation>Gulvmetode</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Gulvmetoder</translation>
    </message>
    <message>
        <source>Floor name</source>
        <translation>Gulvnavn</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Etasjenummer</translation>
    </message>
    <message>
        <source>Floor part</source>
        <translation>Gulvdel</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Gulvtype</translation>
    </message>
    <message>
        <source>Floor type (plantype independent)</source>
        <translation>Gulvtype (uavhengig av plantype)</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>Gulvtype-id</translation>
    </message>
    <message>
        <source>Floor type name</source>
        <translation>Gulvtypenavn</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Gulvtyper</translation>
    </message>
    <message>
        <source>Floor types &amp; methods</source>
        <translation>Gulvtyper &amp; metoder</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Etasjer</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>Gulvtypens relasjon til rom!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Flytkontroll</translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation>Et.Sk.</translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation>Et.Sk.+</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Folder Link</source>
        <translation>Mappekobling</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>Mappen finnes IKKE !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>Mappen finnes og er OK</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappenavn</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Mappebane</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrifttype</translation>
    </message>
    <message>
        <source>Font Size Change (Planning Sums)</source>
        <translation>Endre skriftstørrelse (planleggingssummer)</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Skriftfarge</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Skrifttyper</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Skrifttyper.....</translation>
    </message>
    <message>
        <source>For Period(s)</source>
        <translation>For periode(r)</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation>For eksempel hvis en tegning slettes og rommet slettes etterpå.</translation>
    </message>
    <message>
        <source>For period(s)</source>
        <translation>For periode(r)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Programmet må startes på nytt for at endringen skal tre i kraft</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Tving endring av "Unik ID" på valgte nivåer</translation>
    </message>
    <message>
        <source>FormFactorInfo</source>
        <translation>Faktorinfo</translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Team</translation>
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
        <translation>Formler</translation>
    </message>
    <message>
        <source>Found: %1 &#13;
&#13;
</source>
        <translation>Funnet: %1 &#13;
&#13;
</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ramme</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Rammefarge</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Rammestil</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Rammetykkelse</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Rammebredde</translation>
    </message>
    <message>
        <source>Frame...</source>
        <translation>Ramme...</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Ledig</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Fritekst</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Fritekst</translation>
    </message>
    <message>
        <source>Free time</source>
        <translation>Ledig tid</translation>
    </message>
    <message>
        <source>Free workplan tasks.</source>
        <translation>Ledige arbeidsplanoppgaver.</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Ledig:</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frekv.</translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>Frekvens&amp;tabell</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Frekv.</translation>
    </message>
    <message>
        <source>Freq. Profiles/Trim</source>
        <translation>Frekv.profiler/trim</translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation>Frekv.profil</translation>
    </message>
    <message>
        <source>Freq./pgm.code factor</source>
        <translation>Frekv./prg.kode-faktor</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Freqs</source>
        <translation>Frekv.</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frekvenser</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>Frekvens-id %1</translation>
    </message>
    <message>
        <source>Frequency &amp;Table ...</source>
        <translation>Frekvens&amp;tabell ...</translation>
    </message>
    <message>
        <source>Frequency Model Connection</source>
        <translation>Frekvensmodellkobling</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation>Frekvensprofilkoblinger</translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Frequency Symbols</source>
        <translation>Frekvenssymboler</translation>
    </message>
    <message>
        <source>Frequency Symbols.........</source>
        <translation>Frekvenssymboler.........</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Frekvenstabell</translation>
    </message>
    <message>
        <source>Frequency ceiling id</source>
        <translation>Frekvens for tak, id</translation>
    </message>
    <message>
        <source>Frequency ceiling name</source>
        <translation>Frekvens for tak, navn</translation>
    </message>
    <message>
        <source>Frequency floor id</source>
        <translation>Frekvens for gulv, id</translation>
    </message>
    <message>
        <source>Frequency floor name</source>
        <translation>Frekvens for gulv, navn</translation>
    </message>
    <message>
        <source>Frequency inventory id</source>
        <translation>Frekvens for inventar, id</translation>
    </message>
    <message>
        <source>Frequency inventory name</source>
        <translation>Frekvens for inventar, navn</translation>
    </message>
    <message>
        <source>Frequency outdoor id</source>
        <translation>Frekvens for utendørs, id</translation>
    </message>
    <message>
        <source>Frequency outdoor name</source>
        <translation>Frekvens for utendørs, navn</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Frekvensoppdeling</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frekvensprofil</translation>
    </message>
    <message>
        <source>Frequency profiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Frequency profiles for workplans local defined objects/methods</source>
        <translation>Frekvensprofiler for arbeidsplanens lokalt definerte objekter/metoder</translation>
    </message>
    <message>
        <source>Frequency suppl.time id</source>
        <translation>Frekvens for tilleggstid, id</translation>
    </message>
    <message>
        <source>Frequency suppl.time name</source>
        <translation>Frekvens for tilleggstid, navn</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Frekvenstekster</translation>
    </message>
    <message>
        <source>Frequency walls id</source>
        <translation>Frekvens for vegger, id</translation>
    </message>
    <message>
        <source>Frequency walls name</source>
        <translation>Frekvens for vegger, navn</translation>
    </message>
    <message>
        <source>Frequency windows id</source>
        <translation>Frekvens for vinduer, id</translation>
    </message>
    <message>
        <source>Frequency windows name</source>
        <translation>Frekvens for vinduer, navn</translation>
    </message>
    <message>
        <source>Frequencyprofile</source>
        <translation>Frekvensprofil</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fre</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation>Fra basismodell:</translation>
    </message>
    <message>
        <source>From Workplan:</source>
        <translation>Fra arbeidsplan:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>Fra gjeldende posisjon</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>Fra frekvens:</translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>Fra annen bruker</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Fra plantype</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>Fra toppen</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/time</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Full - 9</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Slå sammen alt</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Full tilgang - kan redigeres</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Fullt møblert</translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Funksjonskall</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funksjoner</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Møblering</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Umøblert</translation>
    </message>
    <message>
        <source>Furnish level (plantype independent)</source>
        <translation>Møbleringsnivå (uavhengig av plantype)</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation>Tid per møbleringsnivå</translation>
    </message>
    <message>
        <source>Furnish levels</source>
        <translation>Møbleringsnivåer</translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Fremtidig</translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Gjestetype %1</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>General Options.........</source>
        <translation>Generelle innstillinger.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Generelle innstillinger</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Hent en standard digitizerprofil</translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Hent standardtekster</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Hent de standarddefinerte tekstene.</translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Kom i gang (hurtig&amp;veiledning) ...</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Global Frequency</source>
        <translation>Global frekvens</translation>
    </message>
    <message>
        <source>Global change</source>
        <translation>Global endring</translation>
    </message>
    <message>
        <source>Go to a folder</source>
        <translation>Gå til en mappe</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Graphic Symbols</source>
        <translation>Grafiske symboler</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Grafikkegenskaper</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grønn</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutenett</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Rutenettstype</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Rutenettstørrelse %1</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Rutenett</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rutenett</translation>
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
        <translation>Gruppeelement</translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Grupper/merk inspeksjoner etter</translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Gruppering A</translation>
    </message>
    <message>
        <source>Grouping A: %1</source>
        <translation>Gruppering A: %1</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Gruppering B</translation>
    </message>
    <message>
        <source>Grouping B: %1</source>
        <translation>Gruppering B: %1</translation>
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
        <translation>Gjest %1</translation>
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
        <translation>T:M:&amp;S</translation>
    </message>
    <message>
        <source>Handshake</source>
        <translation>Håndtrykk</translation>
    </message>
    <message>
        <source>Hardware (Dtr/Dsr)</source>
        <translation>Maskinvare (Dtr/Dsr)</translation>
    </message>
    <message>
        <source>Hardware (Rts/Cts)</source>
        <translation>Maskinvare (Rts/Cts)</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation>Har én eller flere aktive inspeksjoner tilknyttet.&#13;
Hvis dette er en kopi av den opprinnelige databasen, velg "Nei" for å beholde inspeksjonsfilene...&#13;
&#13;
Skal aktive inspeksjonsfiler slettes?</translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>Overskrift</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation>Overskriftsskrifttype</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Høyde (mm)</translation>
    </message>
    <message>
        <source>Height based</source>
        <translation>Høydebasert</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Høydebasert m/tid</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Hjelp   </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hjelp (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Hjelpeindeks</translation>
    </message>
    <message>
        <source>Hidden Inspection</source>
        <translation>Skjult inspeksjon</translation>
    </message>
    <message>
        <source>Hide Deleted Levels</source>
        <translation>Skjul slettede nivåer</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Skjul tid</translation>
    </message>
    <message>
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Skjul undertypeinfo ved utskrift av plantegning</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Tips- og informasjonslinje</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Helligdager</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Hjemme&amp;side ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vannrett</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Hours per week</source>
        <translation>Timer per uke</translation>
    </message>
    <message>
        <source>How many levels should be visible</source>
        <translation>Hvor mange nivåer som skal være synlige</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>Tim - timer</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Hygienenivå</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
        <translation>Hygienenivå</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygienenivåer</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>Hyg. RT</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Hygienisk romtype(r)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Hygienisk romtype</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygienisk romtype</translation>
    </message>
    <message>
        <source>Hygienic Roomtypes</source>
        <translation>Hygieniske romtyper</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Hygienisk romtype</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>Hygienisk romtype-id</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mporter ...</translation>
    </message>
    <message>
        <source>I&amp;nactivate / Activate Level</source>
        <translation>I&amp;naktiver / aktiver nivå</translation>
    </message>
    <message>
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>Av sikkerhetshensyn spør jeg igjen. Alle data går tapt, er du sikker på at du vil slette?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>ID-en finnes allerede!</translation>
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
        <translation>INSTA-800 kvalitetsnivå</translation>
    </message>
    <message>
        <source>INVENTORY</source>
        <translation>INVENTAR</translation>
    </message>
    <message>
        <source>ISO Codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO Codes...</source>
        <translation>ISO-koder...</translation>
    </message>
    <message>
        <source>ISO Definitions</source>
        <translation>ISO-definisjoner</translation>
    </message>
    <message>
        <source>ISO Text 1</source>
        <translation>ISO-tekst 1</translation>
    </message>
    <message>
        <source>ISO Text 2</source>
        <translation>ISO-tekst 2</translation>
    </message>
    <message>
        <source>ISO Text 3</source>
        <translation>ISO-tekst 3</translation>
    </message>
    <message>
        <source>ISO Text 4</source>
        <translation>ISO-tekst 4</translation>
    </message>
    <message>
        <source>ISO Text 5</source>
        <translation>ISO-tekst 5</translation>
    </message>
    <message>
        <source>ISO Text 6</source>
        <translation>ISO-tekst 6</translation>
    </message>
    <message>
        <source>ISO Texts</source>
        <translation>ISO-tekster</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO-Code(s) present</source>
        <translation>ISO-kode(r) finnes</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>ISO-kode</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>ISO-kode %1</translation>
    </message>
    <message>
        <source>ISO-code names</source>
        <translation>ISO-kodenavn</translation>
    </message>
    <message>
        <source>ISO-codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikasjon</translation>
    </message>
    <message>
        <source>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</source>
        <translation>Hvis toningseffekten inn/ut (fading) gjør Kalvora tregere, kan den slås av her.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>Ikke alle ok !</translation>
    </message>
    <message>
        <source>Image Folder Link</source>
        <translation>Mappekobling for bilder</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Bilde(r) finnes</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation>Virkningstype</translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation>Virkningstype</translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation>Britisk enhetssystem (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation>Importer basismodellens objektdetaljer</translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation>Importer CAD-innstillinger</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>Importer CAD-innstillinger...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>Importer CAD-innstillinger</translation>
    </message>
    <message>
        <source>Import Database Options...</source>
        <translation>Importer databaseinnstillinger...</translation>
    </message>
    <message>
        <source>Import Paradox Reports</source>
        <translation>Importer Paradox-rapporter</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Importer Paradox-data...</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Importer systemdata</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Importer systemskrifttyper</translation>
    </message>
    <message>
        <source>Import System Options...</source>
        <translation>Importer systeminnstillinger...</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Importer systemmønstre</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Importer systemets romtekster</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Importer systemets seksjonsoppsett</translation>
    </message>
    <message>
        <source>Import User Options...</source>
        <translation>Importer brukerinnstillinger...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation>Importer arbeidsplanens objektdetaljer</translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Importer databaseinnstillinger</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Importere systemdata?</translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Importer systeminnstillinger</translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Importer systemark...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Importerer rader fra %1</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation>Urenheter</translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation>Urenhet %1</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>Foran</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Inactive Area</source>
        <translation>Inaktivt areal</translation>
    </message>
    <message>
        <source>Inactive Rooms</source>
        <translation>Inaktive rom</translation>
    </message>
    <message>
        <source>Inactive level</source>
        <translation>Inaktivt nivå</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Tommer</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>Ta med 'standard'-metoder</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Ta med alle metoder</translation>
    </message>
    <message>
        <source>Include area-based timedata</source>
        <translation>Ta med arealbaserte tidsdata</translation>
    </message>
    <message>
        <source>Include area-based timedata in calculation of basismodels total time.</source>
        <translation>Ta med arealbaserte tidsdata i beregningen av basismodellens totale tid.</translation>
    </message>
    <message>
        <source>Include methods (on create)</source>
        <translation>Ta med metoder (ved oppretting)</translation>
    </message>
    <message>
        <source>Include object-based timedata</source>
        <translation>Ta med objektbaserte tidsdata</translation>
    </message>
    <message>
        <source>Include object-based timedata in calculation of basismodels total time.</source>
        <translation>Ta med objektbaserte tidsdata i beregningen av basismodellens totale tid.</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation>Ta bare med romgrupper, rom og romdeler i resultatet.</translation>
    </message>
    <message>
        <source>Include simple time-based data</source>
        <translation>Ta med enkle tidsbaserte data</translation>
    </message>
    <message>
        <source>Include simple time-based data in calculation of basismodels total time.</source>
        <translation>Ta med enkle tidsbaserte data i beregningen av basismodellens totale tid.</translation>
    </message>
    <message>
        <source>Include trim-based data in calculation of basismodels total time.</source>
        <translation>Ta med trimbaserte data i beregningen av basismodellens totale tid.</translation>
    </message>
    <message>
        <source>Include trim-based timedata</source>
        <translation>Ta med trimbaserte tidsdata</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Ta med arbeidsplan</translation>
    </message>
    <message>
        <source>Inconsistency Error !</source>
        <translation>Uoverensstemmelse !</translation>
    </message>
    <message>
        <source>Inconsistency between Password and Verification.  Please try again.</source>
        <translation>Passord og bekreftelse stemmer ikke overens.  Prøv igjen.</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation>Feil objekthode.</translation>
    </message>
    <message>
        <source>Increase/decrease with 1</source>
        <translation>Øk/reduser med 1</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Øk/reduser med 10</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Indeks/nummer</translation>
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
        <translation>Konvertering av infolister</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Informasjon!</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informasjon:</translation>
    </message>
    <message>
        <source>Init.</source>
        <translation>Init.</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisering</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialiser</translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>Initialer</translation>
    </message>
    <message>
        <source>Inits.:</source>
        <translation>Initialer:</translation>
    </message>
    <message>
        <source>Input 'Today's code' for user %1:</source>
        <translation>Skriv inn 'Dagens kode' for bruker %1:</translation>
    </message>
    <message>
        <source>Input 'Today's code':</source>
        <translation>Skriv inn 'Dagens kode':</translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation>Inndataområde</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Inndatatype</translation>
    </message>
    <message>
        <source>Input a destination</source>
        <translation>Angi et mål</translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Angi en direkte bane til en database</translation>
    </message>
    <message>
        <source>Input new calculated length in cm.</source>
        <translation>Angi ny beregnet lengde i cm.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Angi ny målestokk</translation>
    </message>
    <message>
        <source>Input path</source>
        <translation>Angi bane</translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Skriv inn det alternative navnet på SQL-brukerdatabasen:</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Inndatatype</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Sett inn</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Sett inn kolonne</translation>
    </message>
    <message>
        <source>Insert link</source>
        <translation>Sett inn kobling</translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation>Sett inn egen formel</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Sett inn resultatfelt</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Sett inn rad</translation>
    </message>
    <message>
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Angi navnet på serveren der Microsoft SQL Server ligger.</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Setter inn</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Regler for innsetting</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Setter inn... (trykk Esc for å avbryte)</translation>
    </message>
    <message>
        <source>Insp.Clean.</source>
        <translation>Insp.rengj.</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspiser</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspeksjon</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Inspeksjonsresultat</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Inspeksjonsresultat, godkjent/avvist</translation>
    </message>
    <message>
        <source>Inspection Results</source>
        <translation>Inspeksjonsresultater</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Inspeksjonsresultater, godkjent/avvist</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspeksjon rengjøring</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Valg av inspeksjon</translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspeksjon (rengjøring)</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Inspeksjonsfil lastet opp</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspeksjoner</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>Inspektør-ID</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Inspektørnavn</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspektør(er)</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspektører</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruks</translation>
    </message>
    <message>
        <source>Instruction list</source>
        <translation>Instruksjonsliste</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruksjoner</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Instruksjoner finnes</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Heltallsoverflyt</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Grensesnitt</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>Intern ID =</translation>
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
        <translation>Ugyldig argument til datokoding</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ugyldig argument til tidskoding</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Ugyldig typekonvertering av klasse</translation>
    </message>
    <message>
        <source>Invalid connection</source>
        <translation>Ugyldig kobling</translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation>Ugyldig datatype for '%1'</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ugyldig flyttallsoperasjon</translation>
    </message>
    <message>
        <source>Invalid name for a database, try another name.</source>
        <translation>Ugyldig navn på en database, prøv et annet navn.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation>Inventarsett</translation>
    </message>
    <message>
        <source>Inventory id</source>
        <translation>Inventar-id</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Inventarmetode</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Inventarnavn</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Inventarobjekter, metoder, frekvensmodeller og frekvenser.</translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Inverter merking (&amp;bare rom)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Omvendt søk (det motsatte av søkekriteriene)</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investering</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation>Investering...</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investeringer</translation>
    </message>
    <message>
        <source>Invoice Adress</source>
        <translation>Fakturaadresse</translation>
    </message>
    <message>
        <source>In²/hour</source>
        <translation>In²/time</translation>
    </message>
    <message>
        <source>Issued at:</source>
        <translation>Utstedt:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>Inaktivitet kan ikke tildeles gjennom den valgte rutenettstypen.&#13;
Velg aktivitetsstatus som rutenettstype for denne tildelingen.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Jobplan ID</source>
        <translation>Jobbplan-ID</translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Felles pgm.</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Felles pgm.kode</translation>
    </message>
    <message>
        <source>Joint programcode</source>
        <translation>Felles programkode</translation>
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
        <translation>Kalvora - SQL Server-pålogging</translation>
    </message>
    <message>
        <source>Kalvora Policy Editor</source>
        <translation>Kalvora Policy Editor</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Nøkkeltall</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Nøkkeltall:</translation>
    </message>
    <message>
        <source>Key Planning Setup</source>
        <translation>Oppsett av nøkkelplanlegging</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Nøkkelinfo</translation>
    </message>
    <message>
        <source>Key planning, all</source>
        <translation>Nøkkelplanlegging, alle</translation>
    </message>
    <message>
        <source>Key planning, selected</source>
        <translation>Nøkkelplanlegging, valgte</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>LOGIN !!!</source>
        <translation>INNLOGGING !!!</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>S&amp;pråk</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Store ruter</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Store vindusruter</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Sist pålogget</translation>
    </message>
    <message>
        <source>Last changed:</source>
        <translation>Sist endret:</translation>
    </message>
    <message>
        <source>Last changed: %1</source>
        <translation>Sist endret: %1</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Sist kjente start</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Last search:	%1 days ago</source>
        <translation>Siste søk:	For %1 dager siden</translation>
    </message>
    <message>
        <source>Last search:	Today</source>
        <translation>Siste søk:	I dag</translation>
    </message>
    <message>
        <source>Last search:	Yesterday</source>
        <translation>Siste søk:	I går</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lag</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Lag %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>Lag&amp;farge ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Lagets plassering</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lag</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>Leder-ID</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Ledernavn</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Venstre knapp</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Venstrejuster</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Tegnforklaring</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Lengdefeil !</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Lengde: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivå %1</translation>
    </message>
    <message>
        <source>Level &amp;Graphics Properties</source>
        <translation>Egenskaper for nivå&amp;grafikk</translation>
    </message>
    <message>
        <source>Level And Tab Options.........</source>
        <translation>Innstillinger for nivå og faner.........</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Nivådata:</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Nivågrafikk</translation>
    </message>
    <message>
        <source>Level Graphics Tools</source>
        <translation>Verktøy for nivågrafikk</translation>
    </message>
    <message>
        <source>Level Instructions...</source>
        <translation>Nivåinstrukser...</translation>
    </message>
    <message>
        <source>Level Maintenance</source>
        <translation>Nivåvedlikehold</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Nivånavn</translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Nivåtype</translation>
    </message>
    <message>
        <source>Level and tab options</source>
        <translation>Innstillinger for nivå og faner</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Nivådata</translation>
    </message>
    <message>
        <source>Level factor</source>
        <translation>Nivåfaktor</translation>
    </message>
    <message>
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>Størrelsen på en del av nivågrafikken må være mellom 1 og 50 000 cm</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Nivåinformasjon</translation>
    </message>
    <message>
        <source>Level sum with IDX</source>
        <translation>Nivåsum med IDX</translation>
    </message>
    <message>
        <source>Level with IDX</source>
        <translation>Nivå med IDX</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Nivåtype:</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Nivåer omberegnet.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Lett - 1</translation>
    </message>
    <message>
        <source>Light inventory, light floor</source>
        <translation>Lett inventar, lett gulv</translation>
    </message>
    <message>
        <source>Light inventory, no floor</source>
        <translation>Lett inventar, ikke gulv</translation>
    </message>
    <message>
        <source>Light inventory, thorough floor</source>
        <translation>Lett inventar, grundig gulv</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrønn</translation>
    </message>
    <message>
        <source>Limited access - Readable</source>
        <translation>Begrenset tilgang - kan leses</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Lenkereferanser</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listeindeks utenfor grensene (%1)</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Last inn fra fil...</translation>
    </message>
    <message>
        <source>Load option from other user...</source>
        <translation>Last inn innstillinger fra annen bruker...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Last inn innstillinger fra bruker</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation>Last inn en tidligere lagret hurtigsøkprofil.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Last inn en tidligere lagret visningsprofil.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Last inn søkeliste</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laster inn</translation>
    </message>
    <message>
        <source>Loading Global data...</source>
        <translation>Laster inn globale data...</translation>
    </message>
    <message>
        <source>Loading Personnel...</source>
        <translation>Laster inn personale...</translation>
    </message>
    <message>
        <source>Loading Related Room Data...</source>
        <translation>Laster inn tilknyttede romdata...</translation>
    </message>
    <message>
        <source>Loading Sets...</source>
        <translation>Laster inn sett...</translation>
    </message>
    <message>
        <source>Loading default room texts</source>
        <translation>Laster inn standard romtekster</translation>
    </message>
    <message>
        <source>Loading finish...</source>
        <translation>Innlasting ferdig...</translation>
    </message>
    <message>
        <source>Loading users frequency texts...</source>
        <translation>Laster inn brukerens frekvenstekster...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laster inn...</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Laster inn:</translation>
    </message>
    <message>
        <source>Local Defined</source>
        <translation>Lokalt definert</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Lokal frekvens</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Lokasjoner (kunder)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Lås / lås opp endring av godkjenningstype</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Lås alle kostnader til gjeldende verdi (ikke oppdater automatisk)</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Lås/lås opp grafikk</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation>Låst grafikk</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Logginfo</translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Logg på ZVR Cloud</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Pålogging:</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>Lang id</translation>
    </message>
    <message>
        <source>Look for updates every</source>
        <translation>Se etter oppdateringer hver</translation>
    </message>
    <message>
        <source>Look for updates without asking first.</source>
        <translation>Se etter oppdateringer uten å spørre først.</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Nederst til høyre</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoved</translation>
    </message>
    <message>
        <source>Main Data</source>
        <translation>Hoveddata</translation>
    </message>
    <message>
        <source>Main Data  [%1 Marked]</source>
        <translation>Hoveddata  [%1 merket]</translation>
    </message>
    <message>
        <source>Mainly use</source>
        <translation>Hovedbruk</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Vedlikehold</translation>
    </message>
    <message>
        <source>Maintenance Runtime Settings</source>
        <translation>Vedlikehold av kjøreinnstillinger</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Fabrikat</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>Lag PDF</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>Lag PDF (utskrivbar dokumentfil) av tegninger</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Lag en kopi av filen, og legg den i kundens databasemappe.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Lag rom fra DXF</translation>
    </message>
    <message>
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Gjør rom gjennomsiktige (av/på)&#13;
Denne funksjonen er spesielt nyttig når du arbeider med nivågrafikk.</translation>
    </message>
    <message>
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>Kopierer filene i #s# til #d# og oppdaterer den valgte databasen...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Manuell inntasting</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Velg kundedatabase manuelt...</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Rediger filnavnet manuelt før PDF-en lages</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Manuelt registrerte tidsdata for ett eller flere møbleringsnivåer.</translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Velg en brukerdatabase manuelt</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Merke</translation>
    </message>
    <message>
        <source>Mark as result field...</source>
        <translation>Merk som resultatfelt...</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rødbrun</translation>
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
        <translation>Skill mellom store og små bokstaver</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiell</translation>
    </message>
    <message>
        <source>Material...</source>
        <translation>Materiell...</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiell</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maksimum:</translation>
    </message>
    <message>
        <source>Measure length (Ruler)</source>
        <translation>Mål lengde (linjal)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Måleenhet:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middels</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Minnebruk</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Met&amp;hods</source>
        <translation>&amp;Metoder</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Method and placement of syncronization data</source>
        <translation>Metode og plassering av synkroniseringsdata</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Metoder</translation>
    </message>
    <message>
        <source>Methods, Periodic 1</source>
        <translation>Metoder, periodisk 1</translation>
    </message>
    <message>
        <source>Methods, Periodic 1 (A)</source>
        <translation>Metoder, periodisk 1 (A)</translation>
    </message>
    <message>
        <source>Methods, Periodic 2</source>
        <translation>Metoder, periodisk 2</translation>
    </message>
    <message>
        <source>Methods, Periodic 2 (B)</source>
        <translation>Metoder, periodisk 2 (B)</translation>
    </message>
    <message>
        <source>Methods, Spring Cleaning</source>
        <translation>Metoder, hovedrengjøring</translation>
    </message>
    <message>
        <source>Methods, Spring cleaning</source>
        <translation>Metoder, hovedrengjøring</translation>
    </message>
    <message>
        <source>Methods, period %1</source>
        <translation>Metoder, periode %1</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Metrisk enhetssystem (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Mikrotommer</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Engelske mil</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mil (tusendels tomme)</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - minutter</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min./maks.</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation>Minimum til maksimum (bokstaver eller tall)</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation>Minimum til maksimum (prosent eller verdier)</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutter</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Repaired)</source>
        <translation>Manglende autoincrement-indeks (reparert)</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Unchangeable)</source>
        <translation>Manglende autoincrement-indeks (kan ikke endres)</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Manglende kunde</translation>
    </message>
    <message>
        <source>Missing Layout or Reportdrawing property</source>
        <translation>Layout eller rapporttegning mangler</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Manglende fil</translation>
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
        <translation>Modelldata:</translation>
    </message>
    <message>
        <source>Model data</source>
        <translation>Modelldata</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Endre - Filen kan endres i programvare som kan skrive PDF.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Måneder/år</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation>Mer enn én basismodell er valgt som mottaker av den valgte hygieniske romtypen.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation>Mer enn én basismodell er valgt som mottaker av den valgte NIR-profilen.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation>Mer enn én basismodell er valgt som mottaker av den valgte romgruppen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged basismodel.</source>
        <translation>Mer enn ett rom er valgt som mottaker av den dratte basismodellen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged department.</source>
        <translation>Mer enn ett rom er valgt som mottaker av den dratte avdelingen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged quality profile.</source>
        <translation>Mer enn ett rom er valgt som mottaker av den dratte kvalitetsprofilen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged serviceprofile.</source>
        <translation>Mer enn ett rom er valgt som mottaker av den dratte serviceprofilen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged workplan.</source>
        <translation>Mer enn ett rom er valgt som mottaker av den dratte arbeidsplanen.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mer...</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Musen over</translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>Flytt D&amp;XF-grafikk</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>Move To &amp;Back</source>
        <translation>Flytt &amp;bakerst</translation>
    </message>
    <message>
        <source>Move To &amp;Front</source>
        <translation>Flytt &amp;fremst</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Flytt bak tegningen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Flytt foran tegningen</translation>
    </message>
    <message>
        <source>Move selected graphics behind other graphics</source>
        <translation>Flytt valgt grafikk bak annen grafikk</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Flytt valgt grafikk foran annen grafikk</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Moving (copying) room(s) etc.</source>
        <translation>Flytting (kopiering) av rom m.m.</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Flytting av objekt(er)</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation>Flervalg</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ei til alle</translation>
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
        <translation>NIR / beregn.</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation>NIR-hygieneprofil</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile(s)</source>
        <translation>NIR-hygieneprofil(er)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR-hygieneprofiler</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>NIR-hygieneprofiler og romstatusinfo</translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>NIR-urenheter</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation>NIR-urenhet</translation>
    </message>
    <message>
        <source>NIR Primary Profile</source>
        <translation>NIR primærprofil</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation>NIR-profil</translation>
    </message>
    <message>
        <source>NIR Profile (Primary)</source>
        <translation>NIR-profil (primær)</translation>
    </message>
    <message>
        <source>NIR Profile (Secondary)</source>
        <translation>NIR-profil (sekundær)</translation>
    </message>
    <message>
        <source>NIR Profile (Tertiary)</source>
        <translation>NIR-profil (tertiær)</translation>
    </message>
    <message>
        <source>NIR Profiles</source>
        <translation>NIR-profiler</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation>NIR-risikopunkt</translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>NIR-risikopunkter</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation>NIR-romstatusinformasjon</translation>
    </message>
    <message>
        <source>NIR Secondary Profile</source>
        <translation>NIR sekundærprofil</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>NIR tertiærprofil</translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>NIR-hygieneprofil</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEI</translation>
    </message>
    <message>
        <source>NOT %1</source>
        <translation>IKKE %1</translation>
    </message>
    <message>
        <source>NOT %1 - %2</source>
        <translation>IKKE %1 - %2</translation>
    </message>
    <message>
        <source>NOT OK</source>
        <translation>IKKE OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Navn på rapport</translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Navn/kort</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Smal</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblå</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation>Nye data importert</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Ny database</translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Ny skrifttype</translation>
    </message>
    <message>
        <source>New Period profile</source>
        <translation>Ny periodeprofil</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Ny seksjon</translation>
    </message>
    <message>
        <source>New Sub</source>
        <translation>Ny under</translation>
    </message>
    <message>
        <source>New User-db</source>
        <translation>Ny brukerdatabase</translation>
    </message>
    <message>
        <source>New area</source>
        <translation>Nytt areal</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>Den nye beregnede lengden må være mellom 10 og 10000 cm.</translation>
    </message>
    <message>
        <source>New start</source>
        <translation>Ny start</translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Opplysninger om ny bruker</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Ny...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Neste %1</translation>
    </message>
    <message>
        <source>Next group</source>
        <translation>Neste gruppe</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Neste nivå</translation>
    </message>
    <message>
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Neste nivå    [SHIFT+] Tidligere valgt element på neste nivå  (%1)</translation>
    </message>
    <message>
        <source>Next search:	%1</source>
        <translation>Neste søk:	%1</translation>
    </message>
    <message>
        <source>Next search:	At next pgm.start</source>
        <translation>Neste søk:	Ved neste programstart</translation>
    </message>
    <message>
        <source>Next search:	Never</source>
        <translation>Neste søk:	Aldri</translation>
    </message>
    <message>
        <source>Next search:	Tomorrow</source>
        <translation>Neste søk:	I morgen</translation>
    </message>
    <message>
        <source>Next visible item</source>
        <translation>Neste synlige element</translation>
    </message>
    <message>
        <source>Nm-1 ID</source>
        <translation>Nm-1 ID</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nm-1 navn</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>Nm-2 ID</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nm-2 navn</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Ingen justering</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Ingen gruppe</translation>
    </message>
    <message>
        <source>No ISO-Code(s)</source>
        <translation>Ingen ISO-kode(r)</translation>
    </message>
    <message>
        <source>No Image(s)</source>
        <translation>Ingen bilder</translation>
    </message>
    <message>
        <source>No acces to %1</source>
        <translation>Ingen tilgang til %1</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Ingen tilgang</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Ingen toning</translation>
    </message>
    <message>
        <source>No blending in program</source>
        <translation>Ingen toning i programmet</translation>
    </message>
    <message>
        <source>No connection...</source>
        <translation>Ingen tilkobling...</translation>
    </message>
    <message>
        <source>No drawing(s)</source>
        <translation>Ingen tegning(er)</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Ingen ramme</translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Ingen virkning</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Ingen inspeksjon</translation>
    </message>
    <message>
        <source>No inventory, light floor</source>
        <translation>Ikke inventar, lett gulv</translation>
    </message>
    <message>
        <source>No inventory, no floor</source>
        <translation>Ikke inventar, ikke gulv</translation>
    </message>
    <message>
        <source>No inventory, thorough floor</source>
        <translation>Ikke inventar, grundig gulv</translation>
    </message>
    <message>
        <source>No lazy user(s) were found</source>
        <translation>Ingen inaktive brukere ble funnet</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>Ingen ny programoppdatering tilgjengelig!</translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Ingen plantype</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Ingen omberegning</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Ingen rom kunne lages: velg i treet nivået rommene skal ligge under.</translation>
    </message>
    <message>
        <source>No valid usersetting-file.</source>
        <translation>Ingen gyldig brukerinnstillingsfil.</translation>
    </message>
    <message>
        <source>No work</source>
        <translation>Ikke arbeid</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>No. of decimals</source>
        <translation>Antall desimaler</translation>
    </message>
    <message>
        <source>No. of invisible lines</source>
        <translation>Antall usynlige linjer</translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>Antall vinduer</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Ikke-spesifikk tekstinfo</translation>
    </message>
    <message>
        <source>Non-Grouped Rooms</source>
        <translation>Ikke-grupperte rom</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Nordich short date</source>
        <translation>Nordisk kort dato</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Norm Time</source>
        <translation>Normtid</translation>
    </message>
    <message>
        <source>Norm time</source>
        <translation>Normtid</translation>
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
        <translation>Normal metode</translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Normalt gulv</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation>Normalt møblert</translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Normalt inventar</translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Normal met.</translation>
    </message>
    <message>
        <source>Normal method 1</source>
        <translation>Normal metode 1</translation>
    </message>
    <message>
        <source>Normal method 2</source>
        <translation>Normal metode 2</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Normale ruter</translation>
    </message>
    <message>
        <source>Normal size windowspanes</source>
        <translation>Normale vindusruter</translation>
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
        <translation>Norsk lang dato</translation>
    </message>
    <message>
        <source>Norwegian short date</source>
        <translation>Norsk kort dato</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Finnes ikke</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>Ikke inspisert</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Ikke startet</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>Ikke startet, avbrutt</translation>
    </message>
    <message>
        <source>Not a cell: %1</source>
        <translation>Ikke en celle: %1</translation>
    </message>
    <message>
        <source>Not all commands were succesfully accomplised.</source>
        <translation>Ikke alle kommandoer ble utført.</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Ikke telt på dette punktet</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Ikke standardskrifttype!</translation>
    </message>
    <message>
        <source>Not drawn</source>
        <translation>Ikke tegnet</translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Ikke implementert!</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Finnes ikke</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Ikke avrundet</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Ikke vist</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>Note &amp; Log Options.........</source>
        <translation>Innstillinger for notater &amp; logg.........</translation>
    </message>
    <message>
        <source>Note &amp; Log options</source>
        <translation>Innstillinger for notater &amp; logg</translation>
    </message>
    <message>
        <source>NoteField</source>
        <translation>Notatfelt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notater</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Fane for notater synlig?</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ingenting</translation>
    </message>
    <message>
        <source>Num and Caps lock's current status</source>
        <translation>Gjeldende status for Num Lock og Caps Lock</translation>
    </message>
    <message>
        <source>Num lock: ON</source>
        <translation>Num Lock: PÅ</translation>
    </message>
    <message>
        <source>Num/Caps: OFF</source>
        <translation>Num/Caps: AV</translation>
    </message>
    <message>
        <source>Num/Caps: ON</source>
        <translation>Num/Caps: PÅ</translation>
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
        <translation>AV</translation>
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
        <translation>PÅ</translation>
    </message>
    <message>
        <source>OUTDOOR</source>
        <translation>UTENDØRS</translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jekter</translation>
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
        <translation>Objekt / metode</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation>Objekt / metode</translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Objektdetaljer</translation>
    </message>
    <message>
        <source>Object Details...</source>
        <translation>Objektdetaljer...</translation>
    </message>
    <message>
        <source>Object Sets</source>
        <translation>Objektsett</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation>Objektet kunne ikke settes inn her!</translation>
    </message>
    <message>
        <source>Object details</source>
        <translation>Objektdetaljer</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Objektnavn:</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation>Objektvalg</translation>
    </message>
    <message>
        <source>Object set</source>
        <translation>Objektsett</translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation>Objektsett</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Objekttype</translation>
    </message>
    <message>
        <source>Object-/worktype</source>
        <translation>Objekt-/arbeidstype</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Objekt-/arbeidstype:</translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Objektbasert datavisning.</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>Objekttype-ID mellom objekter og objektsett.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekter</translation>
    </message>
    <message>
        <source>Objectsets</source>
        <translation>Objektsett</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oddetall</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliven</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>Ved opprettelse av kunde foreslås datatilknytninger</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Én om gangen (ikke samtidig)</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>Én eller flere plantyper har fått lagt til korreksjonsfaktorer fra sluttberegningen.&#13;
Derfor gir denne beregningen ingen brukbare data om tid og kostnad.&#13;
Du kan fortsatt starte omberegningen ved å trykke på [START]-knappen igjen,&#13;
men vær oppmerksom på at resultatet kan variere.&#13;
&#13;
Trykk på [START]-knappen igjen for å starte omberegningen.</translation>
    </message>
    <message>
        <source>One or more programcodes is incorrect.&#13;
Please correct before you can save data.&#13;
&#13;
This could be caused due to earlier changed periodconnection&#13;
on the customers.</source>
        <translation>En eller flere programkoder er feil.&#13;
Rett dem før du kan lagre data.&#13;
&#13;
Dette kan skyldes en tidligere endret periodetilknytning&#13;
på kundene.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Pålogget</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Nettoppdatering</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Kun med tid</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Åpne grafikkfil</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Open selected database</source>
        <translation>Åpne valgt database</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Åpner database</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Åpner vinduet Forhåndsvisning</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>Handlingen 'Finn inaktive brukere' ble avbrutt.</translation>
    </message>
    <message>
        <source>Operation falure</source>
        <translation>Operasjonen mislyktes</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation>Operasjonen er ikke tillatt på en sortert liste</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Oppgaver med daglige frekvenser utføres i disse periodene</translation>
    </message>
    <message>
        <source>Oprettet</source>
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>Optio&amp;ns ...</source>
        <translation>Innstilli&amp;nger ...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Ord.days / Holidays / Total weeks</source>
        <translation>Vanl. dager / helligdager / uker totalt</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Vanlige</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Organisasjons-ID:</translation>
    </message>
    <message>
        <source>Orig.</source>
        <translation>Oppr.</translation>
    </message>
    <message>
        <source>Originally based on time</source>
        <translation>Opprinnelig basert på tid</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Andre metoder</translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Andre innstillinger.........</translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Andre parametere</translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Annen målestokk</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Annet arb.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Annet arb.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Annet arb.3</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Annen farge....</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Andre tilknytningsfaktorer</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Andre kunders innstillinger</translation>
    </message>
    <message>
        <source>Other filepath information:</source>
        <translation>Annen filbaneinformasjon:</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Andre funksjoner</translation>
    </message>
    <message>
        <source>Other limitations</source>
        <translation>Andre begrensninger</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Andre met.</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Andre programmer:</translation>
    </message>
    <message>
        <source>Other work, t.1</source>
        <translation>Annet arbeid, t.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Annet arbeid, t.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Annet arbeid, t.3</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Annet arbeid, type 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Annet arbeid, type 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Annet arbeid, type 3</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>Out.</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>Outd.</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Utendørs</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation>Utendørssett</translation>
    </message>
    <message>
        <source>Outdoor Work</source>
        <translation>Utendørsarbeid</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Utendørs elementtyper &amp; metoder</translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>Utendørs-id</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Utendørsmetode</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Utendørsnavn</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Utendørsarbeid</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Utendørs</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation>Utenfor (ikke mellom)</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Over:</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Egen</translation>
    </message>
    <message>
        <source>Own [%1]</source>
        <translation>Egen [%1]</translation>
    </message>
    <message>
        <source>Own time/costs</source>
        <translation>Egen tid/kostnader</translation>
    </message>
    <message>
        <source>Own time:</source>
        <translation>Egen tid:</translation>
    </message>
    <message>
        <source>Own:</source>
        <translation>Egen:</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>P&amp;atterns</source>
        <translation>Mø&amp;nstre</translation>
    </message>
    <message>
        <source>PDA / Folder name</source>
        <translation>PDA / mappenavn</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-filer</translation>
    </message>
    <message>
        <source>PERIOD 1 - Assign Selected Freqs. to "Period 1"</source>
        <translation>PERIODE 1 - Tildel valgte frekv. til "Periode 1"</translation>
    </message>
    <message>
        <source>PERIOD 2 - Assign Selected Freqs. to "Period 2"</source>
        <translation>PERIODE 2 - Tildel valgte frekv. til "Periode 2"</translation>
    </message>
    <message>
        <source>PERIOD 3 - Assign Selected Freqs. to "Period 3"</source>
        <translation>PERIODE 3 - Tildel valgte frekv. til "Periode 3"</translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>SKRIV UT SKJERM: %1</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pakk</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Pakk databasetabeller og fjern gamle indekser</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>Pakk den merkede databasen</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Pakker tabeller og oppdaterer indekser</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Side 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Side 2</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Sideoppsett...</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation>Rute(L)</translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation>Rute(M)</translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation>Rute(S)</translation>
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
        <translation>Parametertekster og standardverdier</translation>
    </message>
    <message>
        <source>Parameter texts and values</source>
        <translation>Parametertekster og -verdier</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametere</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Delvis tildelt arbeidsplaner.</translation>
    </message>
    <message>
        <source>Partly free workplan tasks.</source>
        <translation>Delvis ledige arbeidsplanoppgaver.</translation>
    </message>
    <message>
        <source>Partly planned tasks.</source>
        <translation>Delvis planlagte oppgaver.</translation>
    </message>
    <message>
        <source>Partly selected tasks.</source>
        <translation>Delvis valgte oppgaver.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Password Error !</source>
        <translation>Passordfeil !</translation>
    </message>
    <message>
        <source>Password should have a minimum length of %1 characters.  Please try again.</source>
        <translation>Passordet må være minst %1 tegn langt.  Prøv igjen.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mønster</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Mønstertype</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Mønstertype X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>Mønsteret kan ikke endres!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Mønsteregenskap</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Mønstre</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Mønstre.....</translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>Sett synkronisering på pause</translation>
    </message>
    <message>
        <source>Per.1,2+Spring</source>
        <translation>Per.1,2+hovedr.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Omkrets</translation>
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
        <translation>Periode %1 alternativ program-id</translation>
    </message>
    <message>
        <source>Period %1 name</source>
        <translation>Navn på periode %1</translation>
    </message>
    <message>
        <source>Period %1 program Code</source>
        <translation>Periode %1 programkode</translation>
    </message>
    <message>
        <source>Period %1 program id</source>
        <translation>Periode %1 program-id</translation>
    </message>
    <message>
        <source>Period - days</source>
        <translation>Periode - dager</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periode 1</translation>
    </message>
    <message>
        <source>Period 1 + trim</source>
        <translation>Periode 1 + trim</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Programmer, periode 1</translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Periode 1 trim</translation>
    </message>
    <message>
        <source>Period 1 alternative program id</source>
        <translation>Periode 1, alternativt program, id</translation>
    </message>
    <message>
        <source>Period 1 alternative program name</source>
        <translation>Periode 1, alternativt program, navn</translation>
    </message>
    <message>
        <source>Period 1 average daily cost basis</source>
        <translation>Periode 1, gjennomsnittlig daglig kostnad, basis</translation>
    </message>
    <message>
        <source>Period 1 average daily cost total</source>
        <translation>Periode 1, gjennomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Period 1 average daily cost trim</source>
        <translation>Periode 1, gjennomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Period 1 average daily time basis</source>
        <translation>Periode 1, gjennomsnittlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Period 1 average daily time total</source>
        <translation>Periode 1, gjennomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Period 1 average daily time trim</source>
        <translation>Periode 1, gjennomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 id</source>
        <translation>Periode 1, normal metode 1, id</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 name</source>
        <translation>Periode 1, normal metode 1, navn</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 id</source>
        <translation>Periode 1, normal metode 2, id</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 name</source>
        <translation>Periode 1, normal metode 2, navn</translation>
    </message>
    <message>
        <source>Period 1 program Code</source>
        <translation>Periode 1, programkode</translation>
    </message>
    <message>
        <source>Period 1 program id</source>
        <translation>Periode 1, program, id</translation>
    </message>
    <message>
        <source>Period 1 program name</source>
        <translation>Periode 1, program, navn</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 id</source>
        <translation>Periode 1, grundig metode 1, id</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 name</source>
        <translation>Periode 1, grundig metode 1, navn</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 id</source>
        <translation>Periode 1, grundig metode 2, id</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 name</source>
        <translation>Periode 1, grundig metode 2, navn</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Periode 1 trim</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 id</source>
        <translation>Periode 1, trimmetode 1, id</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 name</source>
        <translation>Periode 1, trimmetode 1, navn</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 id</source>
        <translation>Periode 1, trimmetode 2, id</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 name</source>
        <translation>Periode 1, trimmetode 2, navn</translation>
    </message>
    <message>
        <source>Period 1, trim</source>
        <translation>Periode 1, trim</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Period 2 + trim</source>
        <translation>Periode 2 + trim</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Programmer, periode 2</translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Periode 2 trim</translation>
    </message>
    <message>
        <source>Period 2 alternative program id</source>
        <translation>Periode 2, alternativt program, id</translation>
    </message>
    <message>
        <source>Period 2 alternative program name</source>
        <translation>Periode 2, alternativt program, navn</translation>
    </message>
    <message>
        <source>Period 2 average daily cost basis</source>
        <translation>Periode 2, gjennomsnittlig daglig kostnad, basis</translation>
    </message>
    <message>
        <source>Period 2 average daily cost total</source>
        <translation>Periode 2, gjennomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Period 2 average daily cost trim</source>
        <translation>Periode 2, gjennomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Period 2 average daily time basis</source>
        <translation>Periode 2, gjennomsnittlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Period 2 average daily time total</source>
        <translation>Periode 2, gjennomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Period 2 average daily time trim</source>
        <translation>Periode 2, gjennomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 id</source>
        <translation>Periode 2, normal metode 1, id</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 name</source>
        <translation>Periode 2, normal metode 1, navn</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 id</source>
        <translation>Periode 2, normal metode 2, id</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 name</source>
        <translation>Periode 2, normal metode 2, navn</translation>
    </message>
    <message>
        <source>Period 2 program Code</source>
        <translation>Periode 2, programkode</translation>
    </message>
    <message>
        <source>Period 2 program id</source>
        <translation>Periode 2, program, id</translation>
    </message>
    <message>
        <source>Period 2 program name</source>
        <translation>Periode 2, program, navn</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 id</source>
        <translation>Periode 2, grundig metode 1, id</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 name</source>
        <translation>Periode 2, grundig metode 1, navn</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 id</source>
        <translation>Periode 2, grundig metode 2, id</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 name</source>
        <translation>Periode 2, grundig metode 2, navn</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Periode 2 trim</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 id</source>
        <translation>Periode 2, trimmetode 1, id</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 name</source>
        <translation>Periode 2, trimmetode 1, navn</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 id</source>
        <translation>Periode 2, trimmetode 2, id</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 name</source>
        <translation>Periode 2, trimmetode 2, navn</translation>
    </message>
    <message>
        <source>Period 2, trim</source>
        <translation>Periode 2, trim</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periode 3</translation>
    </message>
    <message>
        <source>Period 3 + trim</source>
        <translation>Periode 3 + trim</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Programmer, periode 3</translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Periode 3 trim</translation>
    </message>
    <message>
        <source>Period 3 alternative program id</source>
        <translation>Periode 3, alternativt program, id</translation>
    </message>
    <message>
        <source>Period 3 alternative program name</source>
        <translation>Periode 3, alternativt program, navn</translation>
    </message>
    <message>
        <source>Period 3 average daily cost basis</source>
        <translation>Periode 3, gjennomsnittlig daglig kostnad, basis</translation>
    </message>
    <message>
        <source>Period 3 average daily cost total</source>
        <translation>Periode 3, gjennomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Period 3 average daily cost trim</source>
        <translation>Periode 3, gjennomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Period 3 average daily time basis</source>
        <translation>Periode 3, gjennomsnittlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Period 3 average daily time total</source>
        <translation>Periode 3, gjennomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Period 3 average daily time trim</source>
        <translation>Periode 3, gjennomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 id</source>
        <translation>Periode 3, normal metode 1, id</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 name</source>
        <translation>Periode 3, normal metode 1, navn</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 id</source>
        <translation>Periode 3, normal metode 2, id</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 name</source>
        <translation>Periode 3, normal metode 2, navn</translation>
    </message>
    <message>
        <source>Period 3 program Code</source>
        <translation>Periode 3, programkode</translation>
    </message>
    <message>
        <source>Period 3 program id</source>
        <translation>Periode 3, program, id</translation>
    </message>
    <message>
        <source>Period 3 program name</source>
        <translation>Periode 3, program, navn</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 id</source>
        <translation>Periode 3, grundig metode 1, id</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 name</source>
        <translation>Periode 3, grundig metode 1, navn</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 id</source>
        <translation>Periode 3, grundig metode 2, id</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 name</source>
        <translation>Periode 3, grundig metode 2, navn</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Periode 3 trim</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 id</source>
        <translation>Periode 3, trimmetode 1, id</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 name</source>
        <translation>Periode 3, trimmetode 1, navn</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 id</source>
        <translation>Periode 3, trimmetode 2, id</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 name</source>
        <translation>Periode 3, trimmetode 2, navn</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Periode 3, trim</translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Gyldighetsperiode</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Periodeprofil</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation>Periodetype</translation>
    </message>
    <message>
        <source>Period connected factors</source>
        <translation>Periodetilknyttede faktorer</translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Periodedefinisjon</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Periodefaktor</translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Periodelengde</translation>
    </message>
    <message>
        <source>Period profiles</source>
        <translation>Periodeprofiler</translation>
    </message>
    <message>
        <source>Period type</source>
        <translation>Periodetype</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Periodisk</translation>
    </message>
    <message>
        <source>Periodic
1</source>
        <translation>Periodisk
1</translation>
    </message>
    <message>
        <source>Periodic
2</source>
        <translation>Periodisk
2</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periodisk 1</translation>
    </message>
    <message>
        <source>Periodic 1 Work</source>
        <translation>Periodisk arbeid 1</translation>
    </message>
    <message>
        <source>Periodic 1 average daily cost</source>
        <translation>Periodisk 1, gjennomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Periodic 1 average daily time</source>
        <translation>Periodisk 1, gjennomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Periodic 1 met.</source>
        <translation>Periodisk 1 met.</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 id</source>
        <translation>Periodisk 1, metode 1, id</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 name</source>
        <translation>Periodisk 1, metode 1, navn</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 id</source>
        <translation>Periodisk 1, metode 2, id</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 name</source>
        <translation>Periodisk 1, metode 2, navn</translation>
    </message>
    <message>
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Periodisk 1, 2 &amp;&amp; hovedrengjøring</translation>
    </message>
    <message>
        <source>Periodic 1, Method %1</source>
        <translation>Periodisk 1, metode %1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisk 2</translation>
    </message>
    <message>
        <source>Periodic 2 Work</source>
        <translation>Periodisk arbeid 2</translation>
    </message>
    <message>
        <source>Periodic 2 average daily cost</source>
        <translation>Periodisk 2, gjennomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Periodic 2 average daily time</source>
        <translation>Periodisk 2, gjennomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Periodic 2 met.</source>
        <translation>Periodisk 2 met.</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 id</source>
        <translation>Periodisk 2, metode 1, id</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 name</source>
        <translation>Periodisk 2, metode 1, navn</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 id</source>
        <translation>Periodisk 2, metode 2, id</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 name</source>
        <translation>Periodisk 2, metode 2, navn</translation>
    </message>
    <message>
        <source>Periodic 2, Method %1</source>
        <translation>Periodisk 2, metode %1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Periodisk rengjøring 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Periodisk rengjøring 2</translation>
    </message>
    <message>
        <source>Periodic Method %1</source>
        <translation>Periodisk metode %1</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Periodiske runder og hovedrengjøringsrunder per år</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning work</source>
        <translation>Periodisk arbeid og hovedrengjøring</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periodisk/hovedrengjøring</translation>
    </message>
    <message>
        <source>Periodic/Spring Cleaning</source>
        <translation>Periodisk/hovedrengjøring</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Periodisk/hovedrengjøring</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Perioder</translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation>Periodetype</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Tillatelser</translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>Pers. %-tillegg</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Personnel/Groups</source>
        <translation>Personale/grupper</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation>Personer (f.eks. elever, arbeidsplasser)</translation>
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
        <translation>Pgm. &amp;&amp; frekv.</translation>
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
        <translation>Pgm.-koder</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Fysisk minne tilgjengelig for Windows:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Fysisk minne:</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Fysiske egenskaper</translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Piktogram</translation>
    </message>
    <message>
        <source>Pictogram colors</source>
        <translation>Piktogramfarger</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bilde</translation>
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
        <translation>Plassert først (før grupperte rom)</translation>
    </message>
    <message>
        <source>Placed last (after grouped rooms)</source>
        <translation>Plassert sist (etter grupperte rom)</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>Plan-ID</translation>
    </message>
    <message>
        <source>Plan Type %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Plan type</source>
        <translation>Plantype</translation>
    </message>
    <message>
        <source>Plan type names</source>
        <translation>Plantypenavn</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Plantyper</translation>
    </message>
    <message>
        <source>Planned tasks.</source>
        <translation>Planlagte oppgaver.</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planlegging</translation>
    </message>
    <message>
        <source>Planning Symbols</source>
        <translation>Planleggingssymboler</translation>
    </message>
    <message>
        <source>Planning Symbols.........</source>
        <translation>Planleggingssymboler.........</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Plantype</source>
        <translation>Plantype</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Plantype Assignment</source>
        <translation>Plantypetildeling</translation>
    </message>
    <message>
        <source>Plantype:</source>
        <translation>Plantype:</translation>
    </message>
    <message>
        <source>Plantypes: 	%1</source>
        <translation>Plantyper: 	%1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Plattforminfo:</translation>
    </message>
    <message>
        <source>Please Enter And Verify Password</source>
        <translation>Angi og bekreft passordet</translation>
    </message>
    <message>
        <source>Please Enter Current Password</source>
        <translation>Angi det nåværende passordet</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Vær oppmerksom på at disse innstillingene settes tilbake til sin&#13;
opprinnelige tilstand ved programstart.</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Merk at du har valgt kunder som bruker ulike basissett, og fordi de fleste søkeelementer (basismodeller, serviceprofiler osv.) bruker id som kriterium, kan de komme i konflikt med hverandre!</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Skriv inn ID og passord.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Angi den "virkelige" størrelsen på en del av nivågrafikken,&#13;
og pek den deretter ut på skjermen (venstre/høyre eller topp/bunn)</translation>
    </message>
    <message>
        <source>Please enter the free text stringpart you want to DELETE from all the selected levels:</source>
        <translation>Skriv inn den delen av friteksten du vil SLETTE fra alle de valgte nivåene:</translation>
    </message>
    <message>
        <source>Please enter the free text you want to add to all the selected levels:</source>
        <translation>Skriv inn friteksten du vil legge til på alle de valgte nivåene:</translation>
    </message>
    <message>
        <source>Please enter the note stringpart you want to DELETE from all the selected levels:</source>
        <translation>Skriv inn den delen av notatet du vil SLETTE fra alle de valgte nivåene:</translation>
    </message>
    <message>
        <source>Please enter the note you want to add to all the selected levels:</source>
        <translation>Skriv inn notatet du vil legge til på alle de valgte nivåene:</translation>
    </message>
    <message>
        <source>Please input the direct path for a database:</source>
        <translation>Angi den direkte banen til en database:</translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Merk at én eller flere av de valgte kundene har én eller flere aktive sluttberegningsfaktorer.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Merk at den valgte kunden har én eller flere aktive sluttberegningsfaktorer.   Klikk her for å åpne "Sluttberegning".</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Merk at disse endringene er globale og påvirker andre arbeidsplaner, rom, basismodeller og dataene som bruker dem...</translation>
    </message>
    <message>
        <source>Please press the "Repair" button to repair the selected database with your selected options.</source>
        <translation>Trykk på knappen "Reparer" for å reparere den valgte databasen med de valgte alternativene.</translation>
    </message>
    <message>
        <source>Please read the result of the repair in this log</source>
        <translation>Les resultatet av reparasjonen i denne loggen</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Reduser antallet for å kunne velge mer informasjon.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Velg en gyldig databasebane.</translation>
    </message>
    <message>
        <source>Please select either a user database or a customer database.</source>
        <translation>Velg enten en brukerdatabase eller en kundedatabase.</translation>
    </message>
    <message>
        <source>Please select one or more options, that should be checked/corrected during the repair of the customer database.</source>
        <translation>Velg ett eller flere alternativer som skal kontrolleres/rettes under reparasjonen av kundedatabasen.</translation>
    </message>
    <message>
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Vent mens data
lastes inn og utvides.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vent litt...</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Vent litt... teller...</translation>
    </message>
    <message>
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Pek på en rad med musen, og trykk på puckknappen som skal utføre den.</translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>Policyredigering</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posisjon</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Plassering:</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Symbolenes plassering når de tildeles rom.</translation>
    </message>
    <message>
        <source>Post Adress</source>
        <translation>Postadresse</translation>
    </message>
    <message>
        <source>Pr&amp;int Sections</source>
        <translation>&amp;Utskriftsseksjoner</translation>
    </message>
    <message>
        <source>Prepare for update import (Workstate: "Unknown")</source>
        <translation>Forbered for oppdateringsimport (arbeidsstatus: "Ukjent")</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation>Forbereder data...    Vent litt....</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Finnes</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentasjon</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Trykk Ctrl+%1 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Trykk Ctrl+1 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Trykk Ctrl+2 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Trykk Ctrl+3 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Trykk Ctrl+4 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Trykk Ctrl+5 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Trykk Ctrl+6 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Trykk Ctrl+7 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Trykk Ctrl+8 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Forhåndsvis basissett</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Forhåndsvis...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>Forrige %1</translation>
    </message>
    <message>
        <source>Previous group</source>
        <translation>Forrige gruppe</translation>
    </message>
    <message>
        <source>Previous level</source>
        <translation>Forrige nivå</translation>
    </message>
    <message>
        <source>Previous visible item</source>
        <translation>Forrige synlige element</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primær</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>Skriv ut &amp;bulk/flere valgte til PDF ...</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Skriv ut ...</translation>
    </message>
    <message>
        <source>Print Basis set</source>
        <translation>Skriv ut basissett</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Forhånds&amp;visning ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Skriv ut seksjon (til PDF)</translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Skriv ut valgte listeelementer til hver sin PDF-fil</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Skriv ut...</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Utskrivbar - PDF-filen kan skrives ut.</translation>
    </message>
    <message>
        <source>Printed Before Inspection</source>
        <translation>Skrevet ut før inspeksjon</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Inspeksjonsresultat skrevet ut</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Skrevet ut med Kalvora, ver. # fra Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Skriveroppsett</translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Skriver ut tegninger</translation>
    </message>
    <message>
        <source>Prioritized code, actual period</source>
        <translation>Prioritert kode, aktuell periode</translation>
    </message>
    <message>
        <source>Prioritized code, period 1</source>
        <translation>Prioritert kode, periode 1</translation>
    </message>
    <message>
        <source>Prioritized code, period 2</source>
        <translation>Prioritert kode, periode 2</translation>
    </message>
    <message>
        <source>Prioritized code, period 3</source>
        <translation>Prioritert kode, periode 3</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Prioritering av oppgave(r)</translation>
    </message>
    <message>
        <source>Priority 1 Task</source>
        <translation>Prioritet 1-oppgave</translation>
    </message>
    <message>
        <source>Priority 2 Task</source>
        <translation>Prioritet 2-oppgave</translation>
    </message>
    <message>
        <source>Priority 3 Task</source>
        <translation>Prioritet 3-oppgave</translation>
    </message>
    <message>
        <source>Problemdomain Translate File</source>
        <translation>Oversettelsesfil for problemdomenet</translation>
    </message>
    <message>
        <source>Problems with the current selected database path.</source>
        <translation>Problemer med den valgte databasebanen.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.snitt</translation>
    </message>
    <message>
        <source>Product Version: </source>
        <translation>Produktversjon: </translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Produktversjon: %1</translation>
    </message>
    <message>
        <source>Product.</source>
        <translation>Produkt.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produksjon</translation>
    </message>
    <message>
        <source>Production area</source>
        <translation>Produksjonsareal</translation>
    </message>
    <message>
        <source>Production, #/hour</source>
        <translation>Produksjon, #/time</translation>
    </message>
    <message>
        <source>Production, #/hour (average daily)</source>
        <translation>Produksjon, #/time (gjennomsnittlig daglig)</translation>
    </message>
    <message>
        <source>Production, area/hour</source>
        <translation>Produksjon, areal/time</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Produksjon, areal/time (gjennomsnitt per dag)</translation>
    </message>
    <message>
        <source>Production, m²/hour</source>
        <translation>Produksjon, m²/time</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Produksjon, m²/time (daglig snitt)</translation>
    </message>
    <message>
        <source>Prof.</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesjonell</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Program 1</translation>
    </message>
    <message>
        <source>Program 1, alt.</source>
        <translation>Program 1, alt.</translation>
    </message>
    <message>
        <source>Program 1, prioritized</source>
        <translation>Program 1, prioritert</translation>
    </message>
    <message>
        <source>Program 1, text</source>
        <translation>Program 1, tekst</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Program 2</translation>
    </message>
    <message>
        <source>Program 2, alt.</source>
        <translation>Program 2, alt.</translation>
    </message>
    <message>
        <source>Program 2, prioritized</source>
        <translation>Program 2, prioritert</translation>
    </message>
    <message>
        <source>Program 2, text</source>
        <translation>Program 2, tekst</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Program 3</translation>
    </message>
    <message>
        <source>Program 3, alt.</source>
        <translation>Program 3, alt.</translation>
    </message>
    <message>
        <source>Program 3, prioritized</source>
        <translation>Program 3, prioritert</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Program 3, tekst</translation>
    </message>
    <message>
        <source>Program Info</source>
        <translation>Programinfo</translation>
    </message>
    <message>
        <source>Program Symbols</source>
        <translation>Programsymboler</translation>
    </message>
    <message>
        <source>Program Symbols.........</source>
        <translation>Programsymboler.........</translation>
    </message>
    <message>
        <source>Program Text 1</source>
        <translation>Programtekst 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Programtekst 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Programtekst 3</translation>
    </message>
    <message>
        <source>Program alternative 1</source>
        <translation>Programalternativ 1</translation>
    </message>
    <message>
        <source>Program alternative 2</source>
        <translation>Programalternativ 2</translation>
    </message>
    <message>
        <source>Program alternative 3</source>
        <translation>Programalternativ 3</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Programkode</translation>
    </message>
    <message>
        <source>Program code, period %1</source>
        <translation>Programkode, periode %1</translation>
    </message>
    <message>
        <source>Program key</source>
        <translation>Programnøkkel</translation>
    </message>
    <message>
        <source>Program key - Period length: %1</source>
        <translation>Programnøkkel - periodelengde: %1</translation>
    </message>
    <message>
        <source>Program location:</source>
        <translation>Programplassering:</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Programtekst, periode %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Programtype</translation>
    </message>
    <message>
        <source>Program-update is available.&#13;
&#13;
Update now?</source>
        <translation>En programoppdatering er tilgjengelig.&#13;
&#13;
Oppdatere nå?</translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation>Programkodebeskrivelse</translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation>Programkodebeskrivelser</translation>
    </message>
    <message>
        <source>Programcode info</source>
        <translation>Programkodeinfo</translation>
    </message>
    <message>
        <source>Programcode texts, Period %1</source>
        <translation>Programkodetekster, periode %1</translation>
    </message>
    <message>
        <source>Programcodes</source>
        <translation>Programkoder</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;1: xxx) ...</source>
        <translation>Programkoder (P&amp;1: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;2: xxx) ...</source>
        <translation>Programkoder (P&amp;2: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;3: xxx) ...</source>
        <translation>Programkoder (P&amp;3: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes, Period %1</source>
        <translation>Programkoder, periode %1</translation>
    </message>
    <message>
        <source>Programfiles:</source>
        <translation>Programfiler:</translation>
    </message>
    <message>
        <source>Programs, Period %1</source>
        <translation>Programmer, periode %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fremdrift</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Egenskaper...</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>E&amp;genskapsoppsett ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Egenskapsoppsett</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>Egenskapsoppsettet er for stort</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Egenskapsliste</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Kval.</translation>
    </message>
    <message>
        <source>Qual.Insp.</source>
        <translation>Kval.insp.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Kval.profil</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Kvalitetsinspeksjon:</translation>
    </message>
    <message>
        <source>Quality Level</source>
        <translation>Kvalitetsnivå</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Kvalitetsprofilkobling</translation>
    </message>
    <message>
        <source>Quality Profile(s)</source>
        <translation>Kvalitetsprofil(er)</translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>Quality id</source>
        <translation>Kvalitets-id</translation>
    </message>
    <message>
        <source>Quality inspec.</source>
        <translation>Kvalitetsinsp.</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Kvalitetsinspeksjon</translation>
    </message>
    <message>
        <source>Quality name</source>
        <translation>Kvalitetsnavn</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Quality profile connection</source>
        <translation>Kvalitetsprofilkobling</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>Kvalitetsprofil-id</translation>
    </message>
    <message>
        <source>Quality profile name</source>
        <translation>Kvalitetsprofilnavn</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørsmål</translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Hurtigtilgang (lagret)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>TILBAKESTILLING AV TEKSTANKER</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>OMVENDT - aksept ligger utenfor valgt område</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Tilfeldig</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Tilfeldig - på alle</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Tilfeldig - på valgte</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Tilfeldig - på ikke-tildelte</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lese</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Les til fil</translation>
    </message>
    <message>
        <source>Read about the new feautres on Brinlow's homepage.&#13;
These information will be updated frequently.</source>
        <translation>Les om de nye funksjonene på Brinlows hjemmeside.&#13;
Denne informasjonen oppdateres jevnlig.</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lese/skrive</translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Leser ... %1</translation>
    </message>
    <message>
        <source>Rebuild was not successful.</source>
        <translation>Gjenoppbyggingen mislyktes.</translation>
    </message>
    <message>
        <source>Rebuild was successful.</source>
        <translation>Gjenoppbyggingen var vellykket.</translation>
    </message>
    <message>
        <source>Rebuild:</source>
        <translation>Gjenoppbygging:</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Bygger opp på nytt</translation>
    </message>
    <message>
        <source>Rec ID      :%1&#13;
&#13;
User ID     :%2&#13;
Level       :%3</source>
        <translation>Post-ID     :%1&#13;
&#13;
Bruker-ID   :%2&#13;
Nivå        :%3</translation>
    </message>
    <message>
        <source>Rec&amp;alculate Basis Models ...</source>
        <translation>Beregn basismodeller på n&amp;ytt ...</translation>
    </message>
    <message>
        <source>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</source>
        <translation>Beregn på nytt/kalibrer flere ganger for en presis beregning og behold gjeldende verdier på låste nivåer.</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Beregn på nytt</translation>
    </message>
    <message>
        <source>Recalculate   (%1  %2)</source>
        <translation>Beregn på nytt   (%1  %2)</translation>
    </message>
    <message>
        <source>Recalculate (%1 Customers)</source>
        <translation>Beregn på nytt (%1 kunder)</translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Beregn gjeldende &amp;nivå på nytt ...</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in all basissets.</source>
        <translation>Beregn alle basismodeller i alle basissett på nytt.</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in basisset.</source>
        <translation>Beregn alle basismodeller i basissettet på nytt.</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Beregn areal på nytt fra tegningsdata på valgte rom</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Beregn kunde %1/%2 på nytt</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Beregn kunde %1/%2 på nytt - HOPPET OVER (ingen plantype valgt)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Beregn på nytt fra CAD</translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Beregn nivå på nytt ved tildeling/fjerning</translation>
    </message>
    <message>
        <source>Recalculate the selected basismodels.</source>
        <translation>Beregn de valgte basismodellene på nytt.</translation>
    </message>
    <message>
        <source>Recalculating</source>
        <translation>Beregner på nytt</translation>
    </message>
    <message>
        <source>Recalculating 	%1: %2</source>
        <translation>Beregner på nytt 	%1: %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>Beregner på nytt %1: %2</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Omberegningsfunksjonalitet</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Omberegningssløyfe fullført (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Fremdrift for ny beregning</translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Hent basismodellinfo på nytt</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Hent gulvmetoder på nytt</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Hent serviceprofilinfo på nytt</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Hent standard</translation>
    </message>
    <message>
        <source>Recall following informations</source>
        <translation>Hent følgende opplysninger</translation>
    </message>
    <message>
        <source>Recall will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Hentingen vil påvirke alle kunderelaterte nivåer!&#13;
Er det riktig?</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Siste/gjeldende</translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Sist valgte kundedatabaser</translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Motta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Redusert</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referanse</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Last inn på nytt</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Oppdateringsintervall</translation>
    </message>
    <message>
        <source>Refresh Interval (0: Info are NOT send to other users)</source>
        <translation>Oppdateringsintervall (0: Info sendes IKKE til andre brukere)</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Oppdater data</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Oppdater rutenettlisten og data</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Oppdater tegningen</translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Oppdaterings-/handlingslinje. Slå av/på ved å klikke på den eller endre innstillingene i brukeralternativene.</translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Gjelder</translation>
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
        <translation>Regioner</translation>
    </message>
    <message>
        <source>Reintroduce originally endcalculated time for new recalculation.</source>
        <translation>Gjeninnfør den opprinnelig sluttberegnede tiden for en ny omberegning.</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Avvis</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation>Avvis rom</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Avvist</translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation>Avvisningsområde</translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation>Avvisningsbetingelser:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Last inn på nytt</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Last inn data på nytt</translation>
    </message>
    <message>
        <source>Reload default values for this option-sheet.</source>
        <translation>Last inn standardverdiene for dette innstillingsarket på nytt.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Last inn lønnsrelaterte kostnader på ulåste kostnadsverdier på nytt.</translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Bli i opprettelsesmodus til escape/avbryt...</translation>
    </message>
    <message>
        <source>Remain.</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Remark 1</source>
        <translation>Merknad 1</translation>
    </message>
    <message>
        <source>Remark 2</source>
        <translation>Merknad 2</translation>
    </message>
    <message>
        <source>Remarks/Comments</source>
        <translation>Merknader/kommentarer</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Husk passord</translation>
    </message>
    <message>
        <source>Remote Guest</source>
        <translation>Fjerngjest</translation>
    </message>
    <message>
        <source>Remote Guest ???</source>
        <translation>Fjerngjest ???</translation>
    </message>
    <message>
        <source>Remote Service</source>
        <translation>Fjernservice</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Fjern objektduplikater fra valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Fjern duplikater av unik ID</translation>
    </message>
    <message>
        <source>Remove corrupt department owner identifications</source>
        <translation>Fjern skadde eier-ID-er for avdelinger</translation>
    </message>
    <message>
        <source>Remove corrupt leveldepartments and connections</source>
        <translation>Fjern skadde nivåavdelinger og koblinger</translation>
    </message>
    <message>
        <source>Remove corrupt levels</source>
        <translation>Fjern skadde nivåer</translation>
    </message>
    <message>
        <source>Remove corrupt work plans and connections</source>
        <translation>Fjern skadde arbeidsplaner og koblinger</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Fjern rutenett av den valgte typen fra rommene det klikkes på med penselen.</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Fjern merking som resultatfelt</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Fjern utvalget av bestemte arbeidsplaner.</translation>
    </message>
    <message>
        <source>Removing corrupted levels from db</source>
        <translation>Fjerner skadde nivåer fra databasen</translation>
    </message>
    <message>
        <source>Removing plan link to Level sum</source>
        <translation>Fjerner planens kobling til nivåsummen</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Omnummerer indekser på valgte nivåer</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Gjenåpnet for inntasting</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparer</translation>
    </message>
    <message>
        <source>Repair Customer Database (Current)</source>
        <translation>Reparer kundedatabase (gjeldende)</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Reparer database</translation>
    </message>
    <message>
        <source>Repair User Database (Current)</source>
        <translation>Reparer brukerdatabase (gjeldende)</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations</source>
        <translation>Reparer basismodellens gulvrelasjoner</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations    (This option is time-consuming)</source>
        <translation>Reparer basismodellens gulvrelasjoner    (dette alternativet er tidkrevende)</translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Reparasjonen er fullført</translation>
    </message>
    <message>
        <source>Repair customer database  (Registered customer data)</source>
        <translation>Reparer kundedatabase  (registrerte kundedata)</translation>
    </message>
    <message>
        <source>Repair customer-database?</source>
        <translation>Reparere kundedatabasen?</translation>
    </message>
    <message>
        <source>Repair finished</source>
        <translation>Reparasjonen er ferdig</translation>
    </message>
    <message>
        <source>Repair object and objectset relations</source>
        <translation>Reparer relasjoner mellom objekter og objektsett</translation>
    </message>
    <message>
        <source>Repair objects and objectsets relation</source>
        <translation>Reparer relasjonen mellom objekter og objektsett</translation>
    </message>
    <message>
        <source>Repair room floor relations</source>
        <translation>Reparer rommenes gulvrelasjoner</translation>
    </message>
    <message>
        <source>Repair user database</source>
        <translation>Reparer brukerdatabase</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Reparere brukerdatabasen?</translation>
    </message>
    <message>
        <source>Repaired AutoInc index</source>
        <translation>Reparert autoinc-indeks</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Reparerer</translation>
    </message>
    <message>
        <source>Repairing, please wait...</source>
        <translation>Reparerer, vent litt...</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Erstatt objekters typerelasjoner</translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation>Erstatt alle elementer</translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation>Erstatt elementet</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Report Drawings</source>
        <translation>Rapporttegninger</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Rapportoppsett:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Rapportnavn</translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Rapportoppsett</translation>
    </message>
    <message>
        <source>Represent.</source>
        <translation>Repres.</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Kravdefinisjon</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Tilbakestill plasseringen av "Kalvora"s hovedvindu</translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Tilbakestill ikonstatus</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Tilbakestill passord</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Tilbakestill tid</translation>
    </message>
    <message>
        <source>Reset Time On Selected Customer</source>
        <translation>Tilbakestill tid på valgt kunde</translation>
    </message>
    <message>
        <source>Reset Time On Selected Level</source>
        <translation>Tilbakestill tid på valgt nivå</translation>
    </message>
    <message>
        <source>Reset all option setup to default</source>
        <translation>Tilbakestill alle innstillinger til standard</translation>
    </message>
    <message>
        <source>Reset all option setup...</source>
        <translation>Tilbakestill alle innstillinger...</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Tilbakestill farger til DXF</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Tilbakestill passord</translation>
    </message>
    <message>
        <source>Reset password for user %1</source>
        <translation>Tilbakestill passord for bruker %1</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Tilbakestill innstillinger</translation>
    </message>
    <message>
        <source>Reset text anchor on selected room(s)</source>
        <translation>Tilbakestill tekstanker på valgte rom</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1" and all levels below? Nothing is recalculated.</source>
        <translation>Tilbakestille tids- og kostnadstallene for "%1" og alle nivåer under? Ingenting beregnes på nytt.</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1"? Nothing is recalculated.</source>
        <translation>Tilbakestille tids- og kostnadstallene for "%1"? Ingenting beregnes på nytt.</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Tilbakestilling</translation>
    </message>
    <message>
        <source>Resetting a password requires today's code from Brinlow.&#13;
Do you want to continue?&#13;
&#13;
Support number: %1</source>
        <translation>Tilbakestilling av et passord krever dagens kode fra Brinlow.&#13;
Vil du fortsette?&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>Resetting password</source>
        <translation>Tilbakestilling av passord</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Oppløsning: %1 lpi  </translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Result field</source>
        <translation>Resultatfelt</translation>
    </message>
    <message>
        <source>Result field...</source>
        <translation>Resultatfelt...</translation>
    </message>
    <message>
        <source>Result fields</source>
        <translation>Resultatfelt</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultat:</translation>
    </message>
    <message>
        <source>Results from Kalvora's Data Repair Tool</source>
        <translation>Resultater fra Kalvoras datareparasjonsverktøy</translation>
    </message>
    <message>
        <source>Resume Sync</source>
        <translation>Gjenoppta synkronisering</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Gjennomgått</translation>
    </message>
    <message>
        <source>Revision ID</source>
        <translation>Revisjons-ID</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Revisjonsdato</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Høyre knapp</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Høyrejuster</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation>Risikopunkter</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Room Categories (Basis Models)</source>
        <translation>Romkategorier (basismodeller)</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Romgruppe</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Romgruppe(r)</translation>
    </message>
    <message>
        <source>Room Grouping/Sorting</source>
        <translation>Gruppering/sortering av rom</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Romgrupper</translation>
    </message>
    <message>
        <source>Room Grp.</source>
        <translation>Romgr.</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Rominfo</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Rominfovindu</translation>
    </message>
    <message>
        <source>Room Part</source>
        <translation>Romdel</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Romstørrelse</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Romtekstoppsett</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Romtekster</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Romtekster.....</translation>
    </message>
    <message>
        <source>Room amount</source>
        <translation>Antall rom</translation>
    </message>
    <message>
        <source>Room amount w/time</source>
        <translation>Antall rom m/tid</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Tekster på romtegninger</translation>
    </message>
    <message>
        <source>Room group</source>
        <translation>Romgruppe</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Romgruppefaktor</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Romgrupper</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Rominfo</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Rominformasjon</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Romnummer</translation>
    </message>
    <message>
        <source>Room part</source>
        <translation>Romdel</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Romtekster</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Lokaler</translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Rom valgt til inspeksjon / inspisert</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Rom urørlige</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Rom kunne ikke lages fra DXF-laget:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Det ble laget rom fra lagene:</translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation>Rom+</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Roter</translation>
    </message>
    <message>
        <source>Rotate cleaningdays left</source>
        <translation>Roter rengjøringsdager mot venstre</translation>
    </message>
    <message>
        <source>Rotate cleaningdays right</source>
        <translation>Roter rengjøringsdager mot høyre</translation>
    </message>
    <message>
        <source>Rotate the work left.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Flytt arbeidet til venstre.&#13;
&#13;
Kombinert med:&#13;
[Shift] for flytting av inventar&#13;
[Ctrl]   for flytting av gulv&#13;
&#13;
[Ctrl] + [Shift]  for flytting av både gulv og inventar</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Flytt arbeidet til høyre.&#13;
&#13;
Kombinert med:&#13;
[Shift] for flytting av inventar&#13;
[Ctrl]   for flytting av gulv&#13;
&#13;
[Ctrl] + [Shift]  for flytting av både gulv og inventar</translation>
    </message>
    <message>
        <source>Rotate thorough floor left</source>
        <translation>Roter grundig gulv mot venstre</translation>
    </message>
    <message>
        <source>Rotate thorough floor right</source>
        <translation>Roter grundig gulv mot høyre</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory left</source>
        <translation>Roter grundig gulv/inventar mot venstre</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory right</source>
        <translation>Roter grundig gulv/inventar mot høyre</translation>
    </message>
    <message>
        <source>Rotate thorough inventory left</source>
        <translation>Roter grundig inventar mot venstre</translation>
    </message>
    <message>
        <source>Rotate thorough inventory right</source>
        <translation>Roter grundig inventar mot høyre</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Rotert (frarådes)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotasjon</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (%2)</source>
        <translation>Rundenr. og navn for periode %1 (%2)</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 ()</source>
        <translation>Rundenr. og navn for periode %1 ()</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (UNKNOWN)</source>
        <translation>Rundenr. og navn for periode %1 (UKJENT)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Avrunding</translation>
    </message>
    <message>
        <source>Row count</source>
        <translation>Antall rader</translation>
    </message>
    <message>
        <source>Row count...</source>
        <translation>Antall rader...</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Radhøyde</translation>
    </message>
    <message>
        <source>Row height...</source>
        <translation>Radhøyde...</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Rts-flytkontroll for inndata</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Linjal</translation>
    </message>
    <message>
        <source>Run repair</source>
        <translation>Kjør reparasjon</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Kjør utvalg</translation>
    </message>
    <message>
        <source>Runtime settings</source>
        <translation>Kjøreinnstillinger</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Kjøreinnstillinger.........</translation>
    </message>
    <message>
        <source>S&amp;elect "all"</source>
        <translation>Velg "&amp;alle"</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>V&amp;elg alle</translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>Velg &amp;periode</translation>
    </message>
    <message>
        <source>S&amp;elect all</source>
        <translation>Velg &amp;alle</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/K</translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>SØK I ALLE</translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>SQL-databaseutveksling (*.sde);;Alle filer(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL Server-godkjenning</translation>
    </message>
    <message>
        <source>SQL Version Related Options</source>
        <translation>Innstillinger for SQL-versjon</translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>STOPP !</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SUM</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>TILLEGGSTID</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Lønninger ...</translation>
    </message>
    <message>
        <source>Salaries</source>
        <translation>Lønninger</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Lønn</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation>Lønn...</translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Prøvetaking</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Lør</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save   </source>
        <translation>Lagre   </translation>
    </message>
    <message>
        <source>Save Adress data</source>
        <translation>Lagre adressedata</translation>
    </message>
    <message>
        <source>Save Contact data</source>
        <translation>Lagre kontaktdata</translation>
    </message>
    <message>
        <source>Save Errors to file</source>
        <translation>Lagre feil til fil</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Lagre objektdata</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Lagre i hurtigref.</translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Lagre alle endringer av innstillingene.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Lagre som standard</translation>
    </message>
    <message>
        <source>Save as system Sheet...</source>
        <translation>Lagre som systemark...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Lagre kategoriopplysninger.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Lagre objekt</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation>Lagre søkeliste</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Lagre søkeprofilen,
på disk eller
på knappene for hurtigsøkprofiler.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Lagre opplysninger om tilleggstid.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Lagre på disk</translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Lagre på disk...</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>Lagre i hurtigref. %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Lagre i visningsref. %1</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Målestokk</translation>
    </message>
    <message>
        <source>Scale 10%</source>
        <translation>Skaler 10%</translation>
    </message>
    <message>
        <source>Scale 100 %</source>
        <translation>Skaler 100 %</translation>
    </message>
    <message>
        <source>Scale 15%</source>
        <translation>Skaler 15%</translation>
    </message>
    <message>
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Målestokk 1:XXX  (25-5000)</translation>
    </message>
    <message>
        <source>Scale 25%</source>
        <translation>Skaler 25%</translation>
    </message>
    <message>
        <source>Scale 5%</source>
        <translation>Skaler 5%</translation>
    </message>
    <message>
        <source>Scale 50%</source>
        <translation>Skaler 50%</translation>
    </message>
    <message>
        <source>Scale 7,5%</source>
        <translation>Skaler 7,5%</translation>
    </message>
    <message>
        <source>Scale By Ruler (Selected Drawingparts)</source>
        <translation>Skaler med linjal (valgte tegningsdeler)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Skaler tegning</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Skaler nivågrafikk</translation>
    </message>
    <message>
        <source>Scale Marked Drawing Parts</source>
        <translation>Skaler merkede tegningsdeler</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Skaler valgt nivågrafikk</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Skaler etter arealmåling:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Skaler etter det merkede rommets areal:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Skaleringsfaktor</translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Skalerer nivågrafikken</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>Målestokken må være mellom 1:25 og 1:5000</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Skaler det valgte etter prosent:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Skaler det valgte etter målestokksverdier:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Skaler valgte deler av tegningen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Søkefiler (*.seh);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.LCK files</source>
        <translation>Søk etter PDOXUSRS.LCK-filer</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.NET files</source>
        <translation>Søk etter PDOXUSRS.NET-filer</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Søk fra</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Søkeinformasjon</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Søkeliste</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>Søkeprofilen er nestet for dypt</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>Søkeprofilen er for stor</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Søkeresultat</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>Søkeverdien er ikke et tall</translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>Søker etter inaktive brukere.....</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Sekundær</translation>
    </message>
    <message>
        <source>Secondary info-tab visible?</source>
        <translation>Fane for sekundær info synlig?</translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Seksjonsoppsett</translation>
    </message>
    <message>
        <source>Section Layouts.....</source>
        <translation>Seksjonsoppsett.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Seksjonsinfo</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Liste over seksjonsoppsett</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Seksjonsoppsett</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Seksjonsnavn</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Seksjonsverktøy</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Seksjoner</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>Velg "TabCon"-driver eller kommunikasjonsport</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Merk all&amp;e</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Velg &amp;ingen</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>Velg &amp;ingen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alle</translation>
    </message>
    <message>
        <source>Select All &amp;Visible Rooms</source>
        <translation>Merk alle s&amp;ynlige rom</translation>
    </message>
    <message>
        <source>Select Assistant(s)</source>
        <translation>Velg assistent(er)</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Velg basismodell(er)</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Velg database</translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Velg avdeling(er), type %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Velg gulvtype(r)</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Velg hygienisk romtype(r)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Velg enkeltvis</translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Velg inspektør(er)</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>Velg NIR-hygieneprofil(er)</translation>
    </message>
    <message>
        <source>Select Nested Building Floors From Current Selection</source>
        <translation>Merk underliggende bygningsetasjer fra gjeldende merking</translation>
    </message>
    <message>
        <source>Select Nested Buildings From Current Selection</source>
        <translation>Merk underliggende bygninger fra gjeldende merking</translation>
    </message>
    <message>
        <source>Select Nested Customers From Current Selection</source>
        <translation>Merk underliggende kunder fra gjeldende merking</translation>
    </message>
    <message>
        <source>Select Nested Spaces From Current Selection</source>
        <translation>Merk underliggende rom fra gjeldende merking</translation>
    </message>
    <message>
        <source>Select Only ACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Merk bare AKTIVE rom (reduser gjeldende merking)</translation>
    </message>
    <message>
        <source>Select Only INACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Merk bare INAKTIVE rom (reduser gjeldende merking)</translation>
    </message>
    <message>
        <source>Select Only Rooms (Reduce Current Selection)</source>
        <translation>Merk bare rom (reduser gjeldende merking)</translation>
    </message>
    <message>
        <source>Select Quality Profile(s)</source>
        <translation>Velg kvalitetsprofil(er)</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Velg romgruppe(r)</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Velg serviceprofil(er)</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Velg arbeidsleder(e)</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Velg team</translation>
    </message>
    <message>
        <source>Select Workplan(s)</source>
        <translation>Velg arbeidsplan(er)</translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Velg en Paradox-database</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Velg en målmappe</translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Velg en mappe for kundenes dokumenter</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Velg en mappe for kundenes bilder/fotoer</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Velg et filnavnformat</translation>
    </message>
    <message>
        <source>Select a picture.</source>
        <translation>Velg et bilde.</translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Velg gjeldende periode</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Merk alle mislyktes: %1</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workpart-time</source>
        <translation>Velg alle med ledig tid i arbeidsplanens arbeidsdeler</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workparts</source>
        <translation>Velg alle med ledige arbeidsdeler i arbeidsplanen</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Velg en objekttype:</translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Velg som standard/brukt digitizer</translation>
    </message>
    <message>
        <source>Select customer database</source>
        <translation>Velg kundedatabase</translation>
    </message>
    <message>
        <source>Select customer database location</source>
        <translation>Velg kundedatabasens plassering</translation>
    </message>
    <message>
        <source>Select database</source>
        <translation>Velg database</translation>
    </message>
    <message>
        <source>Select database connection</source>
        <translation>Velg databasetilkobling</translation>
    </message>
    <message>
        <source>Select information:</source>
        <translation>Velg informasjon:</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Velg språk</translation>
    </message>
    <message>
        <source>Select options</source>
        <translation>Velg alternativer</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Velg søk</translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Velg undertype til rutenettstypen</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Velg avkrysningene som kreves for aksept:</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras system files.</source>
        <translation>Velg banen til Kalvoras systemfiler.</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras user files.</source>
        <translation>Velg banen til Kalvoras brukerfiler.</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation>Velg avvisningspunktet:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Velg avvisningsverdiene for avkrysning(er):</translation>
    </message>
    <message>
        <source>Select user database</source>
        <translation>Velg brukerdatabase</translation>
    </message>
    <message>
        <source>Select user database location</source>
        <translation>Velg brukerdatabasens plassering</translation>
    </message>
    <message>
        <source>Select workplan...</source>
        <translation>Velg arbeidsplan...</translation>
    </message>
    <message>
        <source>Select workplans</source>
        <translation>Velg arbeidsplaner</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Valgt database:</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Valgt arbeidstype og rengjøringsrunde</translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation>Valgte og over i listen</translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation>Valgte og under i listen</translation>
    </message>
    <message>
        <source>Selected conversion points</source>
        <translation>Valgte konverteringspunkter</translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation>Valgte rom (på tegningen)</translation>
    </message>
    <message>
        <source>Selected tasks.</source>
        <translation>Valgte oppgaver.</translation>
    </message>
    <message>
        <source>Selected workplan</source>
        <translation>Valgt arbeidsplan</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Valg</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Valgpunkter</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Flytt bakerst</translation>
    </message>
    <message>
        <source>Send to Device Server</source>
        <translation>Sendt til enhetsserver</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Sender opplysningene fra fanene Generelt og Avansert til den valgte COM-porten.</translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Separat alt. pgm.</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Separat pgm.</translation>
    </message>
    <message>
        <source>Seperate Tri&amp;m Time</source>
        <translation>Separat tri&amp;mtid</translation>
    </message>
    <message>
        <source>Serv.profile</source>
        <translation>Serv.profil</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Servernavn</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Servernavn:</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servere</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Info</source>
        <translation>Serviceinfo</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service Profile Connection</source>
        <translation>Tilknytning til serviceprofil</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Valg av serviceprofil</translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Serviceprofil(er)</translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Serviceprofiler</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>Service-id</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Servicenivå</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Servicenavn</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service profile Name</source>
        <translation>Serviceprofilnavn</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>Serviceprofil-id</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Fane for serviceprofil synlig?</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Serviceprofiler</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Sett</translation>
    </message>
    <message>
        <source>Set Additional Requirements Connection For Selected Basismodel(s)</source>
        <translation>Angi kobling til tilleggskrav for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set All Factors To</source>
        <translation>Sett alle faktorer til</translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Angi alternativt navn på SQL-brukerdatabase</translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Sett kalibrering</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Bruk fargetema %1</translation>
    </message>
    <message>
        <source>Set Factor To</source>
        <translation>Sett faktor til</translation>
    </message>
    <message>
        <source>Set Holidays To Zero</source>
        <translation>Sett helligdager til null</translation>
    </message>
    <message>
        <source>Set Hygienic Room Type For Selected Basismodel(s)</source>
        <translation>Angi hygienisk romtype for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set NIR (Primary) Profile For Selected Basismodel(s)</source>
        <translation>Angi NIR-profil (primær) for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set NIR (Secondary) Profile For Selected Basismodel(s)</source>
        <translation>Angi NIR-profil (sekundær) for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set NIR (Tertiary) Profile For Selected Basismodel(s)</source>
        <translation>Angi NIR-profil (tertiær) for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set Room Group For Selected Basismodel(s)</source>
        <translation>Angi romgruppe for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set all freqs to avg. daily operations</source>
        <translation>Sett alle frekvenser til snitt daglige operasjoner</translation>
    </message>
    <message>
        <source>Set data on level while selecting a basismodel.</source>
        <translation>Angi data på nivå ved valg av basismodell.</translation>
    </message>
    <message>
        <source>Set data on level while selecting a service profile.</source>
        <translation>Angi data på nivå ved valg av serviceprofil.</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Angi standardverdier</translation>
    </message>
    <message>
        <source>Set digitizer buttons</source>
        <translation>Angi digitizerknapper</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Angi gulvtype og metoder (på nye nivåer)</translation>
    </message>
    <message>
        <source>Set info to the following plantype(s)</source>
        <translation>Angi info for følgende plantype(r)</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Angi navn</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Sett tilfeldige farger/mønstre på alle rutenett</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Sett tilfeldige farger/mønstre på det valgte rutenettet</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Still inn følsomheten for digitizermusens bevegelser.</translation>
    </message>
    <message>
        <source>Set this time to all other days</source>
        <translation>Sett denne tiden på alle andre dager</translation>
    </message>
    <message>
        <source>Set/change NIR hygiene profiles.</source>
        <translation>Angi/endre NIR-hygieneprofiler.</translation>
    </message>
    <message>
        <source>Set/change frequency profiles.</source>
        <translation>Angi/endre frekvensprofiler.</translation>
    </message>
    <message>
        <source>Set/change furnish level</source>
        <translation>Angi/endre møbleringsnivå</translation>
    </message>
    <message>
        <source>Set/change hygienic roomtype.</source>
        <translation>Angi/endre hygienisk romtype.</translation>
    </message>
    <message>
        <source>Set/change name.</source>
        <translation>Angi/endre navn.</translation>
    </message>
    <message>
        <source>Set/change parameter values.</source>
        <translation>Angi/endre parameterverdier.</translation>
    </message>
    <message>
        <source>Set/change programcodes.</source>
        <translation>Angi/endre programkoder.</translation>
    </message>
    <message>
        <source>Set/change quality profile.</source>
        <translation>Angi/endre kvalitetsprofil.</translation>
    </message>
    <message>
        <source>Set/change serviceprofile id.</source>
        <translation>Angi/endre serviceprofil-id.</translation>
    </message>
    <message>
        <source>Set/change shortname.</source>
        <translation>Angi/endre kortnavn.</translation>
    </message>
    <message>
        <source>Set/change window parameter values.</source>
        <translation>Angi/endre vindusparameterverdier.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Settings, User related</source>
        <translation>Innstillinger, brukerrelaterte</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Innstillinger...</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Skygge venstre</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Skygge høyre</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Ark</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Ark</translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation>Skiftrunder</translation>
    </message>
    <message>
        <source>Shift Work Rounds</source>
        <translation>Runder i skiftarbeid</translation>
    </message>
    <message>
        <source>Shift work</source>
        <translation>Skiftarbeid</translation>
    </message>
    <message>
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>Vis &amp;tekst på verktøyknappene</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Kort beskrivelse</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kortnavn</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>Kort id</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kortnavn</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Kort notat</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Kortnavn/kolonnenavn</translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Skal nivåer med arbeidsstatus "Ny" beholde denne statusen?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Show Classic Free Time Coloring</source>
        <translation>Vis klassisk fargelegging av ledig tid</translation>
    </message>
    <message>
        <source>Show Classic Room Time Representation</source>
        <translation>Vis klassisk visning av romtid</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation>Vis ID</translation>
    </message>
    <message>
        <source>Show Info Icons</source>
        <translation>Vis infoikoner</translation>
    </message>
    <message>
        <source>Show Level Icons</source>
        <translation>Vis nivåikoner</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Vis navn</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Vis bare ukeplanleggingsinfo ved bestemt filtrering</translation>
    </message>
    <message>
        <source>Show Related Images</source>
        <translation>Vis tilknyttede bilder</translation>
    </message>
    <message>
        <source>Show Text As</source>
        <translation>Vis tekst som</translation>
    </message>
    <message>
        <source>Show Time/&amp;Costs As</source>
        <translation>Vis tid/&amp;kostnader som</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation>Vis tid/kostnader som</translation>
    </message>
    <message>
        <source>Show Workstate Icons</source>
        <translation>Vis arbeidsstatusikoner</translation>
    </message>
    <message>
        <source>Show a 'null char', if value is zero.</source>
        <translation>Vis et 'nulltegn' hvis verdien er null.</translation>
    </message>
    <message>
        <source>Show a warning symbol on customer options icon</source>
        <translation>Vis et varselsymbol på ikonet for kundeinnstillinger</translation>
    </message>
    <message>
        <source>Show all grids</source>
        <translation>Vis alle rutenett</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Vis alle oppgaver</translation>
    </message>
    <message>
        <source>Show amount for each grid element.</source>
        <translation>Vis antall for hvert rutenettselement.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Vis antall på hvert rutenett</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Vis areal for hvert rutenettselement.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Vis areal på hvert rutenett</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Vis som</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Vis tildeling før inaktivitet</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Vis tom markering</translation>
    </message>
    <message>
        <source>Show connected work-/objecttypes</source>
        <translation>Vis tilknyttede arbeids-/objekttyper</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Vis fast/betalt tid</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Vis ledig/tilgjengelig tid</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Vis rutenett</translation>
    </message>
    <message>
        <source>Show grid_x</source>
        <translation>Vis rutenett</translation>
    </message>
    <message>
        <source>Show guidelines</source>
        <translation>Vis hjelpelinjer</translation>
    </message>
    <message>
        <source>Show hints in listview.</source>
        <translation>Vis tips i listevisning.</translation>
    </message>
    <message>
        <source>Show hours, even if it's value is zero.</source>
        <translation>Vis timer selv om verdien er null.</translation>
    </message>
    <message>
        <source>Show inactive identification</source>
        <translation>Vis inaktiv markering</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Vis info:</translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Vis siste versjonshistorikk ...</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Visningsmodus</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Vis umalte rutenett</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation>Vis bare brukte oppgaver</translation>
    </message>
    <message>
        <source>Show painted grids</source>
        <translation>Vis malte rutenett</translation>
    </message>
    <message>
        <source>Show popup warning</source>
        <translation>Vis popup-advarsel</translation>
    </message>
    <message>
        <source>Show revision</source>
        <translation>Vis versjonshistorikk</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Vis sekunder</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Vis synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Show text as</source>
        <translation>Vis tekst som</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Vis tittel</translation>
    </message>
    <message>
        <source>Show trim round ID</source>
        <translation>Vis trimrunde-ID</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Vis trimtekst  (fra kundens innstillinger)</translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Vis brukte / alle</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Vis brukt/planlagt tid</translation>
    </message>
    <message>
        <source>Show warning by flashing customer options icon</source>
        <translation>Vis advarsel ved å la ikonet for kundeinnstillinger blinke</translation>
    </message>
    <message>
        <source>Show x and y axis</source>
        <translation>Vis x- og y-akse</translation>
    </message>
    <message>
        <source>Show...</source>
        <translation>Vis...</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>Viste trim&amp;runder</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Vises som gjennomsnittlig daglig areal og tid.</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Vises som tekst</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Vises som samlet daglig areal og tid.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Viste data:</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Viste oppgaver</translation>
    </message>
    <message>
        <source>Shown time period</source>
        <translation>Vist tidsperiode</translation>
    </message>
    <message>
        <source>Shown trim round</source>
        <translation>Vist trimrunde</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Vist trimrunde&#13;
(bruk [Shift]+knapp for å velge flere)</translation>
    </message>
    <message>
        <source>Shutting Down...</source>
        <translation>Avslutter...</translation>
    </message>
    <message>
        <source>Sight cursor</source>
        <translation>Siktemarkør</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Sølv</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation>Enkle beregningsdata, minutter</translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Enkle tidsbaserte data</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Enkel datavisning.</translation>
    </message>
    <message>
        <source>Single bold</source>
        <translation>Enkel fet</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Enkel linje</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Størrelse %1</translation>
    </message>
    <message>
        <source>Size %1 pt</source>
        <translation>Størrelse %1 pt</translation>
    </message>
    <message>
        <source>Skift fra nuværende plantype %1</source>
        <translation>Bytt fra nåværende plantype %1</translation>
    </message>
    <message>
        <source>Skift plantype</source>
        <translation>Bytt plantype</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Slett alle objekter</translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Små ruter</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Små vindusruter</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Fest til &amp;rutenett</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>Fest til &amp;hjelpelinjer</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Fest til rutenett</translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Fest til hjelpelinjer</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Programvare (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Noen</translation>
    </message>
    <message>
        <source>Some of the connections between the customer and the key figures are missing!</source>
        <translation>Noen av koblingene mellom kunden og nøkkeltallene mangler!</translation>
    </message>
    <message>
        <source>Some settings needed for calulating customer are missing.</source>
        <translation>Noen innstillinger som trengs for å beregne kunden, mangler.</translation>
    </message>
    <message>
        <source>Sort by &amp;Index</source>
        <translation>Sorter etter &amp;indeks</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Sorter etter &amp;navn</translation>
    </message>
    <message>
        <source>Sort by &amp;Number</source>
        <translation>Sorter etter n&amp;ummer</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Romgruppe</translation>
    </message>
    <message>
        <source>Space Part</source>
        <translation>Romdel</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>Sp&amp;ansk</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spesiell</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Spesialfunksjoner</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Spesiell stikkprøveplan (felles)</translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Spesielle valg?</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Spesielle trimrunder</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Spesielle</translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Bestemt for %1</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Oppdeling</translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Hovedr.</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Spring Cleaning Method %1</source>
        <translation>Hovedrengjøringsmetode %1</translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Hovedrengjøringsarbeid</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Hovedrengjøring, metode %1</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Hovedrengjøring m.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Spring cleaning average daily cost</source>
        <translation>Hovedrengjøring, gjennomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Spring cleaning average daily time</source>
        <translation>Hovedrengjøring, gjennomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Spring methode 1 id</source>
        <translation>Hovedrengjøring, metode 1, id</translation>
    </message>
    <message>
        <source>Spring methode 1 name</source>
        <translation>Hovedrengjøring, metode 1, navn</translation>
    </message>
    <message>
        <source>Spring methode 2 id</source>
        <translation>Hovedrengjøring, metode 2, id</translation>
    </message>
    <message>
        <source>Spring methode 2 name</source>
        <translation>Hovedrengjøring, metode 2, navn</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Firkantet markør</translation>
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
        <translation>Standardmetode</translation>
    </message>
    <message>
        <source>Standard informations</source>
        <translation>Standardopplysninger</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Standard avrundet</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Standard avrundet (min. 1)</translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Standardinnstilling</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Standardarbeid på trimrunder</translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Standarder</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Starttime: %1&#13;Sluttime: %2</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Start beregning</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdato</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Start omberegning</translation>
    </message>
    <message>
        <source>Start recalculation</source>
        <translation>Start ny beregning</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation>Starter ny beregning av basismodeller.</translation>
    </message>
    <message>
        <source>Starting levels recalc.</source>
        <translation>Starter omberegning av nivåer.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>Starter omberegning av arbeidsplaner.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>State/Country</source>
        <translation>Region/land</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status for shown data</source>
        <translation>Status for viste data</translation>
    </message>
    <message>
        <source>Status&amp;bar</source>
        <translation>Status&amp;linje</translation>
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
        <translation>Std.-skrifttype</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbiter</translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Stopp beregning</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Stopp omberegning</translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Stopp ny beregning</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Stratifiseringsplan</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>Strenglisten tillater ikke duplikater</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Undertype</translation>
    </message>
    <message>
        <source>Subname</source>
        <translation>Undernavn</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Trekk fra rommets areal ved beregning av gulvtid.</translation>
    </message>
    <message>
        <source>Suggest recalculate while changing customer options</source>
        <translation>Foreslå omberegning ved endring av kundeinnstillinger</translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Sumdetaljer, egne</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Sumdetaljer, totalt</translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Sum:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Søn</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>Sup</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Arbeidsleder(e)</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Arbeidsledere</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>Tilleggstid-id</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Tilleggstidsnavn</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>Supp. Time</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>Supp. time</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>SuppTime</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>Suppl.</source>
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Tilleggstidssett</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>Supplementary time method</source>
        <translation>Tilleggstidsmetode</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation>Overflatesmuss</translation>
    </message>
    <message>
        <source>Swedich long date</source>
        <translation>Svensk lang dato</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Svensk kort dato</translation>
    </message>
    <message>
        <source>Switch between periods and time/cost.</source>
        <translation>Bytt mellom perioder og tid/kostnad.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Bytt mellom perioder.</translation>
    </message>
    <message>
        <source>Symbol layers</source>
        <translation>Symbollag</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>Symbols And Characters</source>
        <translation>Symboler og tegn</translation>
    </message>
    <message>
        <source>Symbols And Characters.........</source>
        <translation>Symboler og tegn.........</translation>
    </message>
    <message>
        <source>Sync action</source>
        <translation>Synkroniseringshandling</translation>
    </message>
    <message>
        <source>Sync data with external source ...</source>
        <translation>Synkroniser data med ekstern kilde ...</translation>
    </message>
    <message>
        <source>Syncronization Settings</source>
        <translation>Synkroniseringsinnstillinger</translation>
    </message>
    <message>
        <source>Syncronization method</source>
        <translation>Synkroniseringsmetode</translation>
    </message>
    <message>
        <source>Syncronize Settings</source>
        <translation>Synkroniser innstillinger</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System &amp; Database Options</source>
        <translation>System &amp; databaseinnstillinger</translation>
    </message>
    <message>
        <source>System &amp;Information ...</source>
        <translation>Systemin&amp;formasjon ...</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformasjon</translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Systeminformasjon...</translation>
    </message>
    <message>
        <source>System Options - Digitizer Settings.......</source>
        <translation>Systeminnstillinger - digitizerinnstillinger.......</translation>
    </message>
    <message>
        <source>System Options - Other.........</source>
        <translation>Systeminnstillinger - annet.........</translation>
    </message>
    <message>
        <source>System Options.........</source>
        <translation>Systeminnstillinger.........</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Systeminnstillinger:</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>Systemdatafilen mangler!</translation>
    </message>
    <message>
        <source>System files</source>
        <translation>Systemfiler</translation>
    </message>
    <message>
        <source>System files location</source>
        <translation>Plassering av systemfiler</translation>
    </message>
    <message>
        <source>System files location:</source>
        <translation>Plassering av systemfiler:</translation>
    </message>
    <message>
        <source>System files path information</source>
        <translation>Informasjon om systemfilenes bane</translation>
    </message>
    <message>
        <source>System options</source>
        <translation>Systeminnstillinger</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Systemrelasjon</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Systeminnstillinger</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation>Systemark</translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>Tidst&amp;abell ...</translation>
    </message>
    <message>
        <source>T.P1</source>
        <translation>T.P1</translation>
    </message>
    <message>
        <source>T.P1t</source>
        <translation>T.P1t</translation>
    </message>
    <message>
        <source>T.P2</source>
        <translation>T.P2</translation>
    </message>
    <message>
        <source>T.P2t</source>
        <translation>T.P2t</translation>
    </message>
    <message>
        <source>T.P3</source>
        <translation>T.P3</translation>
    </message>
    <message>
        <source>T.P3t</source>
        <translation>T.P3t</translation>
    </message>
    <message>
        <source>T1:  Secondary info tab</source>
        <translation>T1:  fanen Sekundær info</translation>
    </message>
    <message>
        <source>T2:  Floor info tab</source>
        <translation>T2:  fanen Gulvinfo</translation>
    </message>
    <message>
        <source>T3:  Service profile tab</source>
        <translation>T3:  fanen Serviceprofil</translation>
    </message>
    <message>
        <source>T4:  Adresses tab</source>
        <translation>T4:  fanen Adresser</translation>
    </message>
    <message>
        <source>T5:  Contacts tab</source>
        <translation>T5:  fanen Kontakter</translation>
    </message>
    <message>
        <source>T6:  Notes tab</source>
        <translation>T6:  fanen Notater</translation>
    </message>
    <message>
        <source>Table cannot be rebuilt.</source>
        <translation>Tabellen kan ikke bygges opp på nytt.</translation>
    </message>
    <message>
        <source>Table has no structural error.</source>
        <translation>Tabellen har ingen strukturfeil.</translation>
    </message>
    <message>
        <source>Table must be rebuild manually.</source>
        <translation>Tabellen må bygges opp på nytt manuelt.</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Faner</translation>
    </message>
    <message>
        <source>Taken from the calendar</source>
        <translation>Hentet fra kalenderen</translation>
    </message>
    <message>
        <source>Taken from the customers settings (worktype).</source>
        <translation>Hentet fra kundens innstillinger (arbeidstype).</translation>
    </message>
    <message>
        <source>Task based cost data</source>
        <translation>Oppgavebaserte kostnadsdata</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Oppgavebaserte tidsdata</translation>
    </message>
    <message>
        <source>Tasks partly selected by other workplans.</source>
        <translation>Oppgaver delvis valgt av andre arbeidsplaner.</translation>
    </message>
    <message>
        <source>Tasks selected by other workplans.</source>
        <translation>Oppgaver valgt av andre arbeidsplaner.</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrønn</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Team(s)</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Team/Group Information</source>
        <translation>Team-/gruppeinformasjon</translation>
    </message>
    <message>
        <source>Team: [%1] %2</source>
        <translation>Team: [%1] %2</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Teknisk</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Temp basismodel</source>
        <translation>Midlertidig basismodell</translation>
    </message>
    <message>
        <source>Template files location:</source>
        <translation>Plassering av malfiler:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Midlertidig navngitt etter det bestemte utvalget?</translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Tertiær</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test Functions (&amp;QX)</source>
        <translation>Testfunksjoner (&amp;QX)</translation>
    </message>
    <message>
        <source>Test Functions 2023</source>
        <translation>Testfunksjoner 2023</translation>
    </message>
    <message>
        <source>Test Funktions (QX OLD)</source>
        <translation>Testfunksjoner (QX GAMMEL)</translation>
    </message>
    <message>
        <source>Test ZVR Cloud</source>
        <translation>Test ZVR Cloud</translation>
    </message>
    <message>
        <source>Test area</source>
        <translation>Testområde</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Test av digitizerinnstillingene</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Tekst etter:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Tekst før:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Tekstoppsett</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Tekstoppsett</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tekststørrelse</translation>
    </message>
    <message>
        <source>Text after ID:</source>
        <translation>Tekst etter ID:</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Tekst før ID:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Tekstfarge</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Tekstfiler (*.txt);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Tekstinfo</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Tekstoppsett</translation>
    </message>
    <message>
        <source>Texts Grouped</source>
        <translation>Tekster gruppert</translation>
    </message>
    <message>
        <source>Texts and sorting</source>
        <translation>Tekster og sortering</translation>
    </message>
    <message>
        <source>Texts and sorting.........</source>
        <translation>Tekster og sortering.........</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Tekster, lange</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Tekster, delvis korte</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Tekster, korte</translation>
    </message>
    <message>
        <source>Texts. short</source>
        <translation>Tekster. korte</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>Gr-1 ID</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Gr-1 navn</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>Gr-2 ID</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Gr-2 navn</translation>
    </message>
    <message>
        <source>Th. floor</source>
        <translation>Grd. gulv</translation>
    </message>
    <message>
        <source>Th. inv.</source>
        <translation>Grd. inv.</translation>
    </message>
    <message>
        <source>The "quick guide" file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Filen med "hurtigveiledningen" mangler.&#13;
&#13;
Kontakt Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The Buildings</source>
        <translation>Bygningene</translation>
    </message>
    <message>
        <source>The Customer</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>The Customer Database Do NOT exist&#13;
Please Select Another&#13;
&#13;
Database: %1</source>
        <translation>Kundedatabasen finnes IKKE&#13;
Velg en annen&#13;
&#13;
Database: %1</translation>
    </message>
    <message>
        <source>The Floors</source>
        <translation>Etasjene</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>Hjelpefunksjonene er ennå ikke implementert i programmet&#13;
Bruk manualen fra hovedmenyen [Hjelp] -&gt; [Manual...]</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>Oppsettet mangler; velg et fra listen.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>Navnet kan ikke være tomt!</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>Resultatfeltet finnes på dette arket eller på et av underarkene!</translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>Antallet plantyper i bruk.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>Programmet avsluttes!
&#13;
&#13;Kontakt din lokale systemadministrator.</translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation>Endringen kan ikke angres mens data lagres.&#13;
Prøv igjen.</translation>
    </message>
    <message>
        <source>The code of the day was incorrect</source>
        <translation>Dagens kode var feil</translation>
    </message>
    <message>
        <source>The connection to the server is not open</source>
        <translation>Tilkoblingen til serveren er ikke åpen</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>Tilkoblingen til brukerdatabasen er endret.&#13;
Programmet må startes på nytt...</translation>
    </message>
    <message>
        <source>The conversion file "%1" cannot be read.</source>
        <translation>Konverteringsfilen "%1" kan ikke leses.</translation>
    </message>
    <message>
        <source>The conversion file "%1" converts nothing.</source>
        <translation>Konverteringsfilen "%1" konverterer ingenting.</translation>
    </message>
    <message>
        <source>The conversion file renames the %1 "%2" to "%3", which does not exist.</source>
        <translation>Konverteringsfilen gir "%2" (%1) nytt navn "%3", som ikke finnes.</translation>
    </message>
    <message>
        <source>The current time</source>
        <translation>Gjeldende tid</translation>
    </message>
    <message>
        <source>The current user have DO NOT have access to key figures.
&#13;This include details about time and costs.
&#13;Therefore these data are not visible.</source>
        <translation>Gjeldende bruker har IKKE tilgang til nøkkeltall.
&#13;Dette omfatter detaljer om tid og kostnader.
&#13;Derfor er disse dataene ikke synlige.</translation>
    </message>
    <message>
        <source>The database version is to high. Update the program.</source>
        <translation>Databaseversjonen er for høy. Oppdater programmet.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>Målet angir ingen database.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>Mappen #s# med databasen er kopiert og kan velges nå.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>Mappen %1 finnes ikke, oppdateringen kan ikke fortsette.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation>Elementet finnes allerede.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>Feilen kan oppstå når eieren av et objekt slettes.</translation>
    </message>
    <message>
        <source>The exchange file %1 does not exist.</source>
        <translation>Utvekslingsfilen %1 finnes ikke.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>Utvekslingsfilen kunne ikke opprettes</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>Utvekslingsfilen kunne ikke åpnes</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>Utvekslingsfilen kunne ikke leses</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>Utvekslingsfilen kunne ikke leses (kolonnelisten)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>Utvekslingsfilen kunne ikke leses (tabell %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>Utvekslingsfilen kunne ikke skrives</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>Utvekslingsfilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>Filen %1 er ikke en databaseutvekslingsfil.</translation>
    </message>
    <message>
        <source>The following user(s) must log of:</source>
        <translation>Følgende bruker(e) må logge av:</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Skrifttypen "%1" kan ikke slettes: romteksten "%2" under "%3" bruker den.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>Frekvensen er ugyldig. Angi en gyldig frekvens.</translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>Indeksen er ikke entydig.&#13;
Velg en annen for å lagre data.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>Jobben ble avsluttet med en ukjent feil.</translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Laget som de neste tildelte symbolene plasseres på.</translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>Nivået "%1 %2" viser til noe som ikke finnes (%3 "%4").&#13;
Slette koblingen?</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>Nivået har ingen eier</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>Nivåegenskapen %1 har ingen overskrift</translation>
    </message>
    <message>
        <source>The manual file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Manualfilen mangler.&#13;
&#13;
Kontakt Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The number of used backup sets. While using the Database Repair Tool, starting it, will create a backup of the selected database. Depending on the amount selected here, the system will create a new or overwrite a allready created backup set.</source>
        <translation>Antall brukte sikkerhetskopisett. Når databasereparasjonsverktøyet startes, lages en sikkerhetskopi av den valgte databasen. Avhengig av antallet valgt her lager systemet et nytt eller overskriver et allerede opprettet sett.</translation>
    </message>
    <message>
        <source>The online help file is not jet implemented!
&#13;
&#13;Press the OK button to show the manual instead.</source>
        <translation>Den elektroniske hjelpen er ennå ikke implementert!
&#13;
&#13;Trykk OK for å vise manualen i stedet.</translation>
    </message>
    <message>
        <source>The owner of the deleted objects is gone.</source>
        <translation>Eieren av de slettede objektene finnes ikke lenger.</translation>
    </message>
    <message>
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>Den nye brukerens passord er standardpassordet: %1&#13;
Husk å bytte det, nå eller senere.</translation>
    </message>
    <message>
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>Banen til Kalvoras systemfiler. I noen versjoner den samme som programmets filbane. Men for å unngå problemer i Windows Vista og 7 kan den plasseres i en annen mappe.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>Banen til Kalvoras brukerfiler.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Bildet %1 kan ikke leses: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Bildet kan ikke leses: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>Bildet er større enn %1 x %2 piksler.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation>Den tidligere valgte mappen FINNES IKKE LENGER!&#13;
( # )</translation>
    </message>
    <message>
        <source>The process has been cancelled!</source>
        <translation>Prosessen er avbrutt!</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>Programmet kunne ikke koble til serveren.
&#13;Løsning: Kontroller at datamaskinen er
&#13;koblet til serveren, og start deretter programmet på nytt.</translation>
    </message>
    <message>
        <source>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</source>
        <translation>Programmet har oppdaget at en bruker kan være logget på databasen,&#13;
sørg for at ingen andre brukere er logget på før du fortsetter.&#13;
Feilen kan skyldes en tidligere uventet programfeil i&#13;
Kalvora. I så fall kan du trygt fortsette.</translation>
    </message>
    <message>
        <source>The program have to be shut down for language change.</source>
        <translation>Programmet må avsluttes for å bytte språk.</translation>
    </message>
    <message>
        <source>The program is already running.&#13;
It is only possible to run the program in one instance.</source>
        <translation>Programmet kjører allerede.&#13;
Programmet kan bare kjøre i én instans.</translation>
    </message>
    <message>
        <source>The remote-support client "%1" is not used: it must be an executable file that only its owner can change.</source>
        <translation>Fjernstøtteklienten "%1" brukes ikke: den må være en kjørbar fil som bare eieren kan endre.</translation>
    </message>
    <message>
        <source>The repair is finish and there were errors!</source>
        <translation>Reparasjonen er ferdig, og det var feil!</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>Reparasjonen er ferdig, og det var ingen feil!</translation>
    </message>
    <message>
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>Tabellene over rapportelementer har ingen felt FolderID og Name</translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>Rapporten kan ikke være tom; velg en fra listen.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>Romtekstsettet "%1" kan ikke slettes: kunden "%2" bruker det.</translation>
    </message>
    <message>
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>Søket ga ikke noe resultat; prøv å snevre inn søkekriteriene.
&#13;Én måte er å la ett av kriteriene stå tomt.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Seksjonsoppsettet "%1" kan ikke slettes: seksjonen "%2" bruker det.</translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>Den valgte databasen kan ikke gis nytt navn!
&#13;Velg en annen database og prøv igjen.</translation>
    </message>
    <message>
        <source>The selected level have no customer connection.&#13;
Possibly because the data is importet from an old importfile&#13;
(from an earlier version of Kalvora).&#13;
&#13;
Please create a customer, and drag the building(s) onto it.&#13;
Then it will be possible to change the customer settings.</source>
        <translation>Det valgte nivået har ingen kundetilknytning.&#13;
Muligens fordi data er importert fra en gammel importfil&#13;
(fra en tidligere versjon av Kalvora).&#13;
&#13;
Opprett en kunde, og dra bygningen(e) over på den.&#13;
Da blir det mulig å endre kundeinnstillingene.</translation>
    </message>
    <message>
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valgte serveren / databasen finnes ikke,
&#13;eller du har ikke tilgang til den.
&#13;
&#13;Bane: %1
&#13;
&#13;Trykk OK for å koble til en annen, eller Avbryt for å avslutte!</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valgte brukerdatabasen finnes ikke,
&#13;eller du har ikke tilgang til den.
&#13;
&#13;Bane: %1
&#13;
&#13;Trykk OK for å koble til en annen, eller Avbryt for å avslutte!</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>Serveren kan ikke byttes mens du er pålogget.
&#13;Logg av og klikk på endringsknappen for å bytte server</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Symbolenes størrelse når de tildeles rom.</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>Kilden angir ingen database.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>Kildeserveren ble ikke funnet.
&#13;Prøv å kopiere en ny database</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>Den lagrede tegningen på %1 byte er for stor</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>Summen hører ikke til noe nivå</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>Synkroniseringen mislyktes.
&#13;Endringene synkroniseres ikke med andre brukere, og data kan gå tapt
&#13;Løsning: Kontroller at datamaskinen er koblet til serveren, og
&#13;start deretter programmet på nytt.
&#13;Feilmelding: %1</translation>
    </message>
    <message>
        <source>The synchronization service is not active!
&#13;It will not be possible to synchronize with other users.
&#13;
&#13;The error can occur if the server is not active or the service is not installed on the server.
&#13;Contact your IT administrator.
&#13;
&#13;Error message: %1</source>
        <translation>Synkroniseringstjenesten er ikke aktiv!
&#13;Det vil ikke være mulig å synkronisere med andre brukere.
&#13;
&#13;Feilen kan oppstå hvis serveren ikke er aktiv, eller tjenesten ikke er installert på serveren.
&#13;Kontakt IT-administratoren din.
&#13;
&#13;Feilmelding: %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>Oppdateringen/sikkerhetskopieringen av #s# mislyktes!</translation>
    </message>
    <message>
        <source>The user database has no users.&#13;
Please get today's code from Brinlow.&#13;
&#13;
Support number: %1</source>
        <translation>Brukerdatabasen har ingen brukere.&#13;
Få dagens kode fra Brinlow.&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation>Brukerindeksen finnes allerede!</translation>
    </message>
    <message>
        <source>The version is discontinued.&#13;
&#13;
This version of Kalvora is no longer available for download.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>Versjonen er utgått.&#13;
&#13;
Denne versjonen av Kalvora kan ikke lenger lastes ned.&#13;
&#13;
Kontakt Brinlow.</translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation>Når et rom inspiseres med Tulm kvalitetsinspeksjon&#13;
og listen over tilleggskrav åpnes,&#13;
fylles dette tilleggskravet ut med standardverdien når rommet forlates&#13;
og man i Tulm går tilbake til romlisten,&#13;
selv om kravet ikke er registrert.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation>Ingen standardskrifttype er definert!</translation>
    </message>
    <message>
        <source>There are no user logged on!</source>
        <translation>Ingen bruker er pålogget!</translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Det finnes en ny versjon av programmet å laste ned!</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>Det finnes ingen brukerliste.</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation>Det finnes ingen gyldig kobling mellom basismodellens sett og objektsettet!&#13;
Endre innstillingene i basissettet.</translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation>Det ser ut til å være problemer med "kalenderprofilfilen".&#13;
&#13;
Kontroller innstillingene under System- &amp; databaseinnstillinger.</translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation>Det ser ut til å være problemer&#13;
med å slette gjeldende nivå!</translation>
    </message>
    <message>
        <source>These tables were not imported completely:
&#13;%1</source>
        <translation>Disse tabellene ble ikke importert helt:
&#13;%1</translation>
    </message>
    <message>
        <source>This customer needs to be recalculated.</source>
        <translation>Denne kunden må beregnes på nytt.</translation>
    </message>
    <message>
        <source>This entered password is not correct.  Please try again.</source>
        <translation>Det angitte passordet er feil.  Prøv igjen.</translation>
    </message>
    <message>
        <source>This feature is not implementet, yet !</source>
        <translation>Denne funksjonen er ikke implementert ennå !</translation>
    </message>
    <message>
        <source>This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed.</source>
        <translation>Denne funksjonen slår av den automatiske omberegningen når en eller flere rominformasjoner endres. Funksjonen er rettet mot brukere på nettverk med svært begrenset båndbredde og hastighet.</translation>
    </message>
    <message>
        <source>This function updates all the system definded reports.
&#13;If you have changed some of the original system reports, these may be changed back to their original form.
&#13;To prevent this in the future, make a copy of the original systym report and place the backup in the user folder.
&#13;Make the changes to this copy and use it when required.
&#13;Do you still want to continue with the update of the system reports?</source>
        <translation>Denne funksjonen oppdaterer alle systemdefinerte rapporter.
&#13;Hvis du har endret noen av de opprinnelige systemrapportene, kan de bli endret tilbake til sin opprinnelige form.
&#13;For å unngå dette i fremtiden, lag en kopi av den opprinnelige systemrapporten og legg kopien i brukermappen.
&#13;Gjør endringene i denne kopien og bruk den ved behov.
&#13;Vil du likevel fortsette oppdateringen av systemrapportene?</translation>
    </message>
    <message>
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Dette er IKKE en kundedatabase, men en brukerdatabase.  Finn en kundedatabase i stedet.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Dette er IKKE en brukerdatabase, men en kundedatabase.  Finn en brukerdatabase i stedet.</translation>
    </message>
    <message>
        <source>This is probably the first time you start this program,&#13;
using this user-database.&#13;
If this is correct the user-id and password is probably&#13;
&#13;
User-ID: 9999&#13;
Password: %1</source>
        <translation>Dette er sannsynligvis første gang du starter programmet&#13;
med denne brukerdatabasen.&#13;
Hvis det stemmer, er bruker-id og passord sannsynligvis&#13;
&#13;
Bruker-ID: 9999&#13;
Passord: %1</translation>
    </message>
    <message>
        <source>This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora.</source>
        <translation>Dette alternativet setter alle egenskaper for vindusvask optimalt for disse oppgavene. Aktiver det bare hvis vindusvask er hovedbruken av Kalvora.</translation>
    </message>
    <message>
        <source>This should not be possible  (%1)</source>
        <translation>Dette burde ikke være mulig  (%1)</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>Denne systemdatafilen mangler eller finnes ikke i mappen UserTemplate.&#13;
&#13;
Kontakt Brinlow.</translation>
    </message>
    <message>
        <source>This will close the program, continue?</source>
        <translation>Programmet lukkes, vil du fortsette?</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Grd. gulvdager</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Grd. inv.dager</translation>
    </message>
    <message>
        <source>Tho.flo.days, act.per.</source>
        <translation>Grd.gulvdager, akt.per.</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 1</source>
        <translation>Grd.gulvdager, periode 1</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 2</source>
        <translation>Grd.gulvdager, periode 2</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 3</source>
        <translation>Grd.gulvdager, periode 3</translation>
    </message>
    <message>
        <source>Tho.inv.days, act.per.</source>
        <translation>Grd.inv.dager, akt.per.</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 1</source>
        <translation>Grd.inv.dager, periode 1</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 2</source>
        <translation>Grd.inv.dager, periode 2</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 3</source>
        <translation>Grd.inv.dager, periode 3</translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Grundig
dager</translation>
    </message>
    <message>
        <source>Thorough 1</source>
        <translation>Grundig 1</translation>
    </message>
    <message>
        <source>Thorough 2</source>
        <translation>Grundig 2</translation>
    </message>
    <message>
        <source>Thorough Floor Days</source>
        <translation>Dager med grundig gulvrengjøring</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Dager med grundig inventarrengjøring</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Grundig metode</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Gulv grundig</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Gulv og inventar grundig</translation>
    </message>
    <message>
        <source>Thorough floor or inv.</source>
        <translation>Gulv eller inv. grundig</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Gulv eller inv. grundig, delt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Gulv eller inventar grundig</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Gulv eller inventar grundig, delt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided</source>
        <translation>Gulv eller inventar grundig, delt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Gulv eller inventar grundig, delt, symboler</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Gulv+inv. grundig</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Inv. grundig</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventar grundig</translation>
    </message>
    <message>
        <source>Thorough inventory, light floor</source>
        <translation>Grundig inventar, lett gulv</translation>
    </message>
    <message>
        <source>Thorough inventory, no floor</source>
        <translation>Grundig inventar, ikke gulv</translation>
    </message>
    <message>
        <source>Thorough inventory, thorough floor</source>
        <translation>Grundig inventar, grundig gulv</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Grundig met.</translation>
    </message>
    <message>
        <source>Thorough method 1</source>
        <translation>Grundig metode 1</translation>
    </message>
    <message>
        <source>Thorough method 2</source>
        <translation>Grundig metode 2</translation>
    </message>
    <message>
        <source>Thorough-1</source>
        <translation>Grundig-1</translation>
    </message>
    <message>
        <source>Thorough-2</source>
        <translation>Grundig-2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Grundig arbeid på: (IKKE IMPLEMENTERT ENNÅ)</translation>
    </message>
    <message>
        <source>Thousand and decimal separator</source>
        <translation>Tusen- og desimalskilletegn</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Tightened</source>
        <translation>Skjerpet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tid %1</translation>
    </message>
    <message>
        <source>Time &amp; Cost Details</source>
        <translation>Detaljer om tid &amp; kostnad</translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation>Tid 1</translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation>Tid 2</translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation>Tid 3</translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation>Tid 4</translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation>Tid 5</translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Tidstabell</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation>Tidsdetaljer</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Tidsformat</translation>
    </message>
    <message>
        <source>Time per 2 weeks</source>
        <translation>Tid per 2 uker</translation>
    </message>
    <message>
        <source>Time per 3 weeks</source>
        <translation>Tid per 3 uker</translation>
    </message>
    <message>
        <source>Time per 4 weeks</source>
        <translation>Tid per 4 uker</translation>
    </message>
    <message>
        <source>Time per clean.day</source>
        <translation>Tid per rengj.dag</translation>
    </message>
    <message>
        <source>Time per cleaningday</source>
        <translation>Tid per rengjøringsdag</translation>
    </message>
    <message>
        <source>Time per half year</source>
        <translation>Tid per halvår</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Tid per måned</translation>
    </message>
    <message>
        <source>Time per period</source>
        <translation>Tid per periode</translation>
    </message>
    <message>
        <source>Time per quarter year</source>
        <translation>Tid per kvartal</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Tid per uke</translation>
    </message>
    <message>
        <source>Time per year</source>
        <translation>Tid per år</translation>
    </message>
    <message>
        <source>Time representation</source>
        <translation>Tidsrepresentasjon</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Tid representert.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Tid brukt: %1</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Tid, basis</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Tid, totalt</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Tid, trim</translation>
    </message>
    <message>
        <source>Time/Cost</source>
        <translation>Tid/kostnad</translation>
    </message>
    <message>
        <source>Time/Cost details</source>
        <translation>Detaljer tid/kostnad</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;2 Weeks</source>
        <translation>Tid/kostnad per &amp;2 uker</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;3 Weeks</source>
        <translation>Tid/kostnad per &amp;3 uker</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;4 Weeks</source>
        <translation>Tid/kostnad per &amp;4 uker</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Half Year</source>
        <translation>Tid/kostnad per &amp;halvår</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Month</source>
        <translation>Tid/kostnad per &amp;måned</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Period</source>
        <translation>Tid/kostnad per p&amp;eriode</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Quarter Year</source>
        <translation>Tid/kostnad per &amp;kvartal</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Week</source>
        <translation>Tid/kostnad per &amp;uke</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Year</source>
        <translation>Tid/kostnad per &amp;år</translation>
    </message>
    <message>
        <source>Time/costs per 2 weeks</source>
        <translation>Tid/kostnad per 2 uker</translation>
    </message>
    <message>
        <source>Time/costs per 3 weeks</source>
        <translation>Tid/kostnad per 3 uker</translation>
    </message>
    <message>
        <source>Time/costs per 4 weeks</source>
        <translation>Tid/kostnad per 4 uker</translation>
    </message>
    <message>
        <source>Time/costs per half year</source>
        <translation>Tid/kostnad per halvår</translation>
    </message>
    <message>
        <source>Time/costs per month</source>
        <translation>Tid/kostnad per måned</translation>
    </message>
    <message>
        <source>Time/costs per period</source>
        <translation>Tid/kostnad per periode</translation>
    </message>
    <message>
        <source>Time/costs per quarter year</source>
        <translation>Tid/kostnad per kvartal</translation>
    </message>
    <message>
        <source>Time/costs per week</source>
        <translation>Tid/kostnad per uke</translation>
    </message>
    <message>
        <source>Time/costs per year</source>
        <translation>Tid/kostnad per år</translation>
    </message>
    <message>
        <source>Time/day</source>
        <translation>Tid/dag</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Tid/runde</translation>
    </message>
    <message>
        <source>Time/week</source>
        <translation>Tid/uke</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Tid/år</translation>
    </message>
    <message>
        <source>Timer Behaviour.........</source>
        <translation>Tidtakeratferd.........</translation>
    </message>
    <message>
        <source>Timer behaviour</source>
        <translation>Tidtakeratferd</translation>
    </message>
    <message>
        <source>Timeset</source>
        <translation>Tidssett</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Tips.........</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>Til basismodell:</translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation>Tilpass</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>Til høyde</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>Til bredde</translation>
    </message>
    <message>
        <source>To Workplan:</source>
        <translation>Til arbeidsplan:</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Bakerst</translation>
    </message>
    <message>
        <source>To plantype(s)</source>
        <translation>Til plantype(r)</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation>For ikke å overskrive data du kan ha endret,&#13;
legger denne importen systemdataene til dine nåværende data.&#13;
Derfor kan en eller flere data&#13;
forekomme dobbelt etter importen.&#13;
&#13;
Vil du fortsette importen av systemdata?</translation>
    </message>
    <message>
        <source>To room:</source>
        <translation>Til rom:</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Dagens kode</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Veksle</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>For få egnede rom til stikkprøven, mangler:</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topp</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Totalt %1</translation>
    </message>
    <message>
        <source>Total Area</source>
        <translation>Samlet areal</translation>
    </message>
    <message>
        <source>Total Rooms</source>
        <translation>Rom totalt</translation>
    </message>
    <message>
        <source>Total [%1%2]</source>
        <translation>Totalt [%1%2]</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Totalt antall dager per år</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Total tid brukt: %1</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Totalt antall uker per år</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totalt:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaler</translation>
    </message>
    <message>
        <source>Transparent Rooms</source>
        <translation>Gjennomsiktige rom</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Gjennomsiktig bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Tree text sorting (%1)</source>
        <translation>Sortering av tretekster (%1)</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim - CAD graphics</source>
        <translation>Trim - CAD-grafikk</translation>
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
        <translation>Trimmetode</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Trimrunde</translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Trim met.</translation>
    </message>
    <message>
        <source>Trim method 1</source>
        <translation>Trimmetode 1</translation>
    </message>
    <message>
        <source>Trim method 2</source>
        <translation>Trimmetode 2</translation>
    </message>
    <message>
        <source>Trim not used ?</source>
        <translation>Trim ikke brukt?</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrunder</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trimarbeid</translation>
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
        <translation>Trim-1 navn</translation>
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
        <translation>Trim-2 navn</translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Trimbaserte tidsdata</translation>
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
        <translation>Sann</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>Turn OFF automatic recalculation</source>
        <translation>Slå AV automatisk omberegning</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Slå lag av og på for synlighet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Type tegningsmarkør</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Skaleringstype</translation>
    </message>
    <message>
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>BRUKEREN STOPPET DEN PÅGÅENDE REPARASJONEN....</translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>BRUKER-ID FINNES IKKE.&#13;
Velg en annen....</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>Tildelingsmodus kan ikke brukes mens de synlige tegningsdelene går ut over "kunde".&#13;
&#13;
Endre de synlige tegningsnivåene i menyen [Vis] -&gt; [Synlige nivåer].</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan ikke skrive til %1</translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Fjern tildelingen av valgte 'rom'.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Ikke tildelt</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Ikke-tildelt arbeid!</translation>
    </message>
    <message>
        <source>Under:</source>
        <translation>Under:</translation>
    </message>
    <message>
        <source>Underlaying, from current position</source>
        <translation>Underliggende, fra gjeldende posisjon</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreket</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>Unik ID</translation>
    </message>
    <message>
        <source>Unique id  (auto generated)</source>
        <translation>Unik id  (lages automatisk)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Enhetssystem</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Enhetsbasert</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Enhetskostnad</translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation>Enhetstid</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation>Ukjent ref., kunne ikke legges til</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Lås opp alle kostnader</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ulåst</translation>
    </message>
    <message>
        <source>Unprioritized Task</source>
        <translation>Ikke-prioritert oppgave</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Fjern alle valg</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Urørt</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Ubrukt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Update Marked Area And Circumference Fields (from Drawing Data)</source>
        <translation>Oppdater merkede areal- og omkretsfelt (fra tegningsdata)</translation>
    </message>
    <message>
        <source>Update Marked Area Fields (from Drawing Data)</source>
        <translation>Oppdater merkede arealfelt (fra tegningsdata)</translation>
    </message>
    <message>
        <source>Update Marked Circumference Field (from Drawing Data)</source>
        <translation>Oppdater merket omkretsfelt (fra tegningsdata)</translation>
    </message>
    <message>
        <source>Update States</source>
        <translation>Oppdater statuser</translation>
    </message>
    <message>
        <source>Update System&amp;reports</source>
        <translation>&amp;Oppdater systemrapporter</translation>
    </message>
    <message>
        <source>Update has been downloaded.&#13;
&#13;
Do you want to update now?&#13;
&#13;
Remember that the program is currently installed on&#13;
%1</source>
        <translation>Oppdateringen er lastet ned.&#13;
&#13;
Vil du oppdatere nå?&#13;
&#13;
Husk at programmet for øyeblikket er installert i&#13;
%1</translation>
    </message>
    <message>
        <source>Update history:</source>
        <translation>Oppdateringshistorikk:</translation>
    </message>
    <message>
        <source>Update system reports ?</source>
        <translation>Oppdatere systemrapporter ?</translation>
    </message>
    <message>
        <source>Updated From File</source>
        <translation>Oppdatert fra fil</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringer</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Oppdaterer %1</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Oppdatering ferdig...</translation>
    </message>
    <message>
        <source>Updating LevelDepartment</source>
        <translation>Oppdaterer nivåenes avdelinger</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>Oppdaterer ukeplanlegging</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>Oppdatering av data er nødvendig</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Oppdater database</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Oppgrader</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>Oppgrader den merkede databasen - med en sikkerhetskopi av de opprinnelige dataene i en undermappe.</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Øverst til høyre</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Use "%1" as the remote-support client from now on?</source>
        <translation>Bruke "%1" som fjernstøtteklient fra nå av?</translation>
    </message>
    <message>
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Bruk Kalvoras søkefunksjon til å finne endrede ID-er ved å søke etter '(Check ID)*' i navnet.</translation>
    </message>
    <message>
        <source>Use defined ISO-code names</source>
        <translation>Bruk definerte navn på ISO-koder</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Bruk definerte navn på symbollag</translation>
    </message>
    <message>
        <source>Use local</source>
        <translation>Bruk lokal</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Bruk lokalt definert frekv.</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Bruk nummer (dørnr.) som primær identifikasjon (utskrift).</translation>
    </message>
    <message>
        <source>Use the alternative contact names</source>
        <translation>Bruk de alternative kontaktnavnene</translation>
    </message>
    <message>
        <source>Use the alternative furnish level texts</source>
        <translation>Bruk de alternative tekstene for møbleringsnivå</translation>
    </message>
    <message>
        <source>Use the alternative level names</source>
        <translation>Bruk de alternative nivånavnene</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>Bruk de kundespesifikke ISO-kodenavnene</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>Bruk de kundespesifikke kontaktnavnene</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Bruk denne som standardmetode for objektet.</translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Bruk:  brukte nivåer</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brukt</translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Brukte objektsett</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Brukes av:</translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Brukt kalender</translation>
    </message>
    <message>
        <source>Used time</source>
        <translation>Brukt tid</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Brukes til å tildele standardtildelingen av arbeid (objekt-/arbeidstype)
Venstreklikk for å tildele og høyreklikk for å fjerne tildelingen.</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Brukt trimrunde</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Brukte trimrunder</translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Brukte/alle</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Brukeradministrasjon</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Brukerdefinert %1</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>Brukerdefinert 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>Brukerdefinert 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>Brukerdefinert 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>Brukerdefinert 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>Brukerdefinert 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>Brukerdefinert 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>Brukerdefinert 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>Brukerdefinert 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>Brukerdefinert 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>Brukerdefinert 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Bruker-ID</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>Bruker-ID:</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Brukerinfo</translation>
    </message>
    <message>
        <source>User O&amp;ptions ...</source>
        <translation>Bruker&amp;innstillinger ...</translation>
    </message>
    <message>
        <source>User based options</source>
        <translation>Brukerbaserte innstillinger</translation>
    </message>
    <message>
        <source>User break</source>
        <translation>Avbrutt av bruker</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Brukerdatabasens informasjonsfil finnes ikke!</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Behandling av brukerdatabase</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Brukerdefinert</translation>
    </message>
    <message>
        <source>User files</source>
        <translation>Brukerfiler</translation>
    </message>
    <message>
        <source>User files location</source>
        <translation>Plassering av brukerfiler</translation>
    </message>
    <message>
        <source>User files location:</source>
        <translation>Plassering av brukerfiler:</translation>
    </message>
    <message>
        <source>User files path information</source>
        <translation>Informasjon om brukerfilenes bane</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>Brukerindeks</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>Brukerindeksen finnes allerede!</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Brukerindeks:</translation>
    </message>
    <message>
        <source>User information</source>
        <translation>Brukeropplysninger</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>Brukeren har IKKE TILLATELSE til å endre data</translation>
    </message>
    <message>
        <source>User is already on-line, please try another...&#13;
&#13;
Do you want to start operation 'Find lazy users' ?</source>
        <translation>Brukeren er allerede pålogget, prøv en annen...&#13;
&#13;
Vil du starte funksjonen 'Finn late brukere' ?</translation>
    </message>
    <message>
        <source>User number</source>
        <translation>Brukernummer</translation>
    </message>
    <message>
        <source>User selection</source>
        <translation>Valg av bruker</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>Bruker-ID</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Users (Department A+B)</source>
        <translation>Brukere (avdeling A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Valider og rett programkoder.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Valider (og underliggende)</source>
        <translation>Valider (og underliggende)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Verification Successful.</source>
        <translation>Kontrollen var vellykket.</translation>
    </message>
    <message>
        <source>Verification completed.</source>
        <translation>Kontrollen er fullført.</translation>
    </message>
    <message>
        <source>Verification could not be completed.</source>
        <translation>Kontrollen kunne ikke fullføres.</translation>
    </message>
    <message>
        <source>Verification unsuccessful.</source>
        <translation>Kontrollen mislyktes.</translation>
    </message>
    <message>
        <source>Verified Autoincrement Index</source>
        <translation>Kontrollert autoincrement-indeks</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versjon:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versjon: %1</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>View &amp;Printsections</source>
        <translation>Vis &amp;utskriftsseksjoner</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Vis bilde</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Vis utskriftsseksjoner (på/av)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Vis tegningens egenskaper</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Vis det valgte bildet i full størrelse.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Synlighet</translation>
    </message>
    <message>
        <source>Visibility Time</source>
        <translation>Visningstid</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>Synlig &amp;rutenett</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Synlig DXF-&amp;grafikk</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Synlige &amp;hjelpelinjer</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Synlig grafikk/bilder</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Synlige nivåer</translation>
    </message>
    <message>
        <source>Visible Room Comments/Notes</source>
        <translation>Synlige romkommentarer/notater</translation>
    </message>
    <message>
        <source>Visible Room Symbols</source>
        <translation>Synlige romsymboler</translation>
    </message>
    <message>
        <source>Visible Room Texts</source>
        <translation>Synlige romtekster</translation>
    </message>
    <message>
        <source>Visible Weekplanning info</source>
        <translation>Synlig ukeplanleggingsinfo</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation>Synlig grafikk</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Synlige lag</translation>
    </message>
    <message>
        <source>Visiting Adress</source>
        <translation>Besøksadresse</translation>
    </message>
    <message>
        <source>Visual Week(s):</source>
        <translation>Viste uke(r):</translation>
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
        <translation>Volum</translation>
    </message>
    <message>
        <source>Volume based</source>
        <translation>Volumbasert</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Volumbasert m/tid</translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>V.V.</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>VEGG</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVARSEL</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>VINDU</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>VV</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation>VP-frekvenser</translation>
    </message>
    <message>
        <source>WP Parameters</source>
        <translation>VP-parametere</translation>
    </message>
    <message>
        <source>WP model</source>
        <translation>VV-modell</translation>
    </message>
    <message>
        <source>WP%1</source>
        <translation>AP%1</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>WS+</source>
        <translation>VA+</translation>
    </message>
    <message>
        <source>Waiting for %1 User(s) to responde..</source>
        <translation>Venter på svar fra %1 bruker(e)..</translation>
    </message>
    <message>
        <source>Wal</source>
        <translation>Veg</translation>
    </message>
    <message>
        <source>Wal.1</source>
        <translation>Vegg.1</translation>
    </message>
    <message>
        <source>Wal.2</source>
        <translation>Vegg.2</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Vegg</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Veggprosent</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Veggsett</translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Veggflate</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>Vegg-id</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Veggmetode</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Veggnavn</translation>
    </message>
    <message>
        <source>Wall space based</source>
        <translation>Veggarealbasert</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Veggarealbasert m/tid</translation>
    </message>
    <message>
        <source>Wall types &amp; methods, including wall based inventory</source>
        <translation>Veggtyper &amp; metoder, inkludert veggbasert inventar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation>Advarselsstatus</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>Warning! (Can't save yet)</source>
        <translation>Advarsel! (Kan ikke lagre ennå)</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advarsler</translation>
    </message>
    <message>
        <source>Warnings.........</source>
        <translation>Advarsler.........</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation>Avfall/støv/flekker</translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Nettadresse</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ons</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Uke</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Uke %1</translation>
    </message>
    <message>
        <source>Week Plan.</source>
        <translation>Ukeplan.</translation>
    </message>
    <message>
        <source>Week Planning</source>
        <translation>Ukeplanlegging</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation>Valg av ukeplan</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Ukeplanlegging</translation>
    </message>
    <message>
        <source>Weekplanning and frequencies</source>
        <translation>Ukeplanlegging og frekvenser</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Visning av ukeplanlegging</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Uker/år</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'economy area'.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til 'økonomiområdet'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'quality area'.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til 'kvalitetsområdet'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the CAD drawings.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til CAD-tegningene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the key figures.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til nøkkeltallene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the leveldata.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til nivådata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the modeldata.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til modelldata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the report layouts.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til rapportoppsettene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the system settings.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til systeminnstillingene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the work planning.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til arbeidsplanleggingen.</translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Hvilke nivåer skal være tilgjengelige ved opprettelse av elementer?</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Hvilke perioder instruksen gjelder:</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Hvilken tekst vises som overskrift på tegning m/mønstre</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Hvilke tidsdata skal tas med i basismodellens beregnede tid</translation>
    </message>
    <message>
        <source>Which worktype(s) the instruction relates to:</source>
        <translation>Hvilke arbeidstyper instruksen gjelder:</translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>Når et nytt objekt knyttes til objektdetaljer...</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvit</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Helt ord</translation>
    </message>
    <message>
        <source>Wi&amp;ndow</source>
        <translation>Vin&amp;du</translation>
    </message>
    <message>
        <source>Wide (Visible properties on drawing screen)</source>
        <translation>Bred (synlige egenskaper på tegningsskjermen)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Bredde (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Vin</translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Vind.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation>VinAreal</translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation>VinOmkr.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Vindu</translation>
    </message>
    <message>
        <source>Window Percentage</source>
        <translation>Vindusprosent</translation>
    </message>
    <message>
        <source>Window Polish</source>
        <translation>Vinduspuss</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation>Vindussett</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Vindusvask</translation>
    </message>
    <message>
        <source>Window cleaning calculation.</source>
        <translation>Beregning av vindusvask.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Prioritet for vindusvask</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation>Data og parametere for vindusvask</translation>
    </message>
    <message>
        <source>Window element types &amp; methods</source>
        <translation>Vindustyper &amp; metoder</translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>Vindus-id</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Vindusmetode</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Vindusnavn</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Vinduer</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Windows-godkjenning</translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Vindusrelaterte data</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Antall vinduer</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Vindusareal</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Vindusomkrets</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Frekvensarbeid på vinduer</translation>
    </message>
    <message>
        <source>With/Without Time</source>
        <translation>Med/uten tid</translation>
    </message>
    <message>
        <source>Work Plan</source>
        <translation>Arbeidsplan</translation>
    </message>
    <message>
        <source>Work Planning:</source>
        <translation>Arbeidsplanlegging:</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Arbeidsplaner</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Arbeidstype</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Arbeidsplanlegging</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Arbeidstempo</translation>
    </message>
    <message>
        <source>Work technical supplementary percentage</source>
        <translation>Arbeidsteknisk tilleggsprosent</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Arbeidstype</translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>Arbeids&amp;planer</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Arb.snitt</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Arbeidstype</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Arbeidsdager</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Arbeids</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Arbeidstid</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Arbeidsareal</translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Arbeidsareal, #</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Arbeidsareal, m²</translation>
    </message>
    <message>
        <source>Working months per year</source>
        <translation>Arbeidsmåneder per år</translation>
    </message>
    <message>
        <source>Working weeks per year</source>
        <translation>Arbeidsuker per år</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Arbeider...</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Arbeidsplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Arbeidsplan X</translation>
    </message>
    <message>
        <source>Workplan connections</source>
        <translation>Tilknytninger til arbeidsplaner</translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Arbeidsplaninfo</translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Arbeidsplanrelaterte kostnader</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Arbeidsplan(er)</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Arbeidsplaner</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Arbeidsplaners start- og sluttid</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Arbeidsplaner omberegnet.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Arbeidstempo</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Arbeidstempo </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Arbeidstempo og pers. %-tillegg</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Arbeidsstatus</translation>
    </message>
    <message>
        <source>Workstate Overrules Info</source>
        <translation>Arbeidsstatus overstyrer info</translation>
    </message>
    <message>
        <source>Workstate to New</source>
        <translation>Arbeidsstatus til Ny</translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation>Arbeidstype</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Filtervalg for arbeidstype</translation>
    </message>
    <message>
        <source>Worktypes and costs</source>
        <translation>Arbeidstyper og kostnader</translation>
    </message>
    <message>
        <source>Worktypes/Costs</source>
        <translation>Arbeidstyper/kostnader</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation>X-koordinater</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>X-verdi (cm)</translation>
    </message>
    <message>
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>XML-fil i en mappe som alle brukere av Kalvora har tilgang til</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation>XXX</translation>
    </message>
    <message>
        <source>XXX cm.  (10-10000 cm.)</source>
        <translation>XXX cm.  (10-10000 cm.)</translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation>Xon/Xoff-flytkontroll for inndata</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Xon/Xoff-flytkontroll for utdata</translation>
    </message>
    <message>
        <source>Xxx</source>
        <translation>Xxx</translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation>Y-koordinater</translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation>Y-verdi (cm)</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>Yd²/hour</source>
        <translation>Yd²/time</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja til a&amp;lle</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation>Du kan bare se data, ikke lagre endringer.</translation>
    </message>
    <message>
        <source>You can't execute this operation,&#13;
when you are in edit mode!</source>
        <translation>Du kan ikke utføre denne operasjonen&#13;
når du er i redigeringsmodus!</translation>
    </message>
    <message>
        <source>You don't have access permissions to change database.
&#13;Please contact your local database administrator.
&#13;
&#13;The application will shut down!</source>
        <translation>Du har ikke tilgang til å bytte database.
&#13;Kontakt din lokale databaseadministrator.
&#13;
&#13;Programmet avsluttes!</translation>
    </message>
    <message>
        <source>You have a newer version of the program installed!</source>
        <translation>Du har en nyere versjon av programmet installert!</translation>
    </message>
    <message>
        <source>You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.&#13;
&#13;
Do you want to recalculate now?</source>
        <translation>Du har nettopp endret noen viktige kundeinnstillinger. For å sikre korrekt beregnede tids- og kostnadssummer må kunden beregnes på nytt.&#13;
&#13;
Vil du beregne på nytt nå?</translation>
    </message>
    <message>
        <source>You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.&#13;
&#13;
Do you want to set these connections now?</source>
        <translation>Du har nettopp opprettet en kunde. Det er tilknytninger du må angi før du får tilgang til basismodeller og kan beregne tid.&#13;
&#13;
Vil du angi disse tilknytningene nå?</translation>
    </message>
    <message>
        <source>You have no access rights to change level data.</source>
        <translation>Du har ingen tilgangsrettigheter til å endre nivådata.</translation>
    </message>
    <message>
        <source>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</source>
        <translation>Du har valgt noen spesielle valg!&#13;
Er du sikker på at disse tegningsrelaterte enhetene (areal eller omkrets) skal hentes fra basismodellen?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Du har valgt å validere og rette programkoder.&#13;
Det betyr at alle basismodeller med en "feil" (for høy) programkode&#13;
endres til en gyldig og IKKE kan settes tilbake til den opprinnelige.&#13;
&#13;
Vil du likevel fortsette?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all rooms with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Du har valgt å validere og rette programkoder.&#13;
Det betyr at alle rom med en "feil" (for høy) programkode&#13;
endres til en gyldig og IKKE kan settes tilbake til den opprinnelige.&#13;
&#13;
Vil du fortsatt fortsette?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>Du har valgt for mange egenskaper.</translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>Du har den sist utgitte versjonen av programmet installert!</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>Du må starte programmet på nytt for at oppdateringen skal tre i kraft.</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>Du må være på fanen "Egenskaper" for å utføre denne handlingen !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>Du må velge ''Vis alle'' oppgaver før&#13;
du endrer oppgaver eller metoder</translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
    </message>
    <message>
        <source>Zip-code, City</source>
        <translation>Postnr., sted</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom i&amp;nn</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ut</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>Zoom til &amp;alt</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Zoom til &amp;valgte</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Zoom-% må være mellom 1 og 5000 %</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoomer</translation>
    </message>
    <message>
        <source>Zz</source>
        <translation>Zz</translation>
    </message>
    <message>
        <source>[Active Plantype]</source>
        <translation>[Aktiv plantype]</translation>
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
        <translation>[Hvilken som helst verdi]</translation>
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
        <translation>[Endret]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Slettet]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[Tegning endret]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Skriv inn søketekst her]</translation>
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
        <translation>[Skjult]</translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation>[Inaktiv]</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation>[Venstreklikk] for å se filen i filutforskeren.</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation>[Venstreklikk] for å se filen i filutforskeren.&#13;
[Høyreklikk] for å åpne filen.</translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation>[Låst]</translation>
    </message>
    <message>
        <source>[New]</source>
        <translation>[Ny]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Ingen]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation>[Ikke tilgjengelig]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Ikke brukt]</translation>
    </message>
    <message>
        <source>[Objects own data]</source>
        <translation>[Objektets egne data]</translation>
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
        <translation>[Per1: metode-1]</translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation>[Per1: metode-2]</translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation>[Per2: metode-1]</translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation>[Per2: metode-2]</translation>
    </message>
    <message>
        <source>[Period Type]</source>
        <translation>[Periodetype]</translation>
    </message>
    <message>
        <source>[Plan Type]</source>
        <translation>[Plantype]</translation>
    </message>
    <message>
        <source>[Plantype %1]</source>
        <translation>[Plantype %1]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation>[Les]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Sist brukt]</translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Gjennomgått]</translation>
    </message>
    <message>
        <source>[Some]</source>
        <translation>[Noen]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation>[Hovedr.: metode-1]</translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation>[Hovedr.: metode-2]</translation>
    </message>
    <message>
        <source>[Standard method]</source>
        <translation>[Standardmetode]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Standard]</translation>
    </message>
    <message>
        <source>[Supervisor]</source>
        <translation>[Arbeidsleder]</translation>
    </message>
    <message>
        <source>[Team]</source>
        <translation>[Team]</translation>
    </message>
    <message>
        <source>[Unassigned Filter]</source>
        <translation>[Filter ikke tildelt]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Ikke tildelt]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Ukjent]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Ulåst]</translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Ubrukt1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Ubrukt2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Ubrukt3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Ubrukt4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Ubrukt5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Ubrukt6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Ubrukt7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Ubrukt8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[A]</translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Bruk kundespesifikke overskrifter</translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Østerrike</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgia</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spania</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Færøyene</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Grønland</translation>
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
        <translation>Italia</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norge</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Nord-Irland</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Sveits</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Skottland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>England og Wales</translation>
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
        <translation>L</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Thursday</source>
        <translation>T</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>T</translation>
    </message>
    <message>
        <source>_CharDay_Wednesday</source>
        <translation>O</translation>
    </message>
    <message>
        <source>_Char_Calculation_Area</source>
        <translation>A</translation>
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
        <translation>Snitt</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>fre</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>man</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>lør</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>søn</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>tir</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Lø</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Sø</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>To</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Ti</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>On</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Hver 14. dag</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Mellomrengjøring (periodisk 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Ettersynsrengjøring (periodisk 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Grundig (tung)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dager</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Mellom</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Ettersyn</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Uke</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Vegg</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Vind.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halvårlig (2 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Hver fjerde måned (3 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Kvartalsvis (4 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Annenhver måned (6 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Annenhver dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Annen periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Tredje periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Fjerde periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Alt lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventar lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Blandet: inventar lett, gulv grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Gulv lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Gulv grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ujevnt: inventar grundig, gulv lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventar grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alt grundig</translation>
    </message>
    <message>
        <source>_STD</source>
        <translation>_STD</translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>14d</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Let</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Md</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Mel</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Ett</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Hov</translation>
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
        <translation>Uk</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Gulv: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventar: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Annenhver dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Annethvert år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Annenhver måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Annenhver uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Hver fjerde måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Hver fjerde uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Hvert fjerde år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Kvartalsvis</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Hvert femte år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>To ganger daglig</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>To ganger i måneden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>To ganger i uken</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>To ganger i året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Tre ganger i året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Hver tredje dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Hvert tredje år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Hver sjette uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Hver tredje uke</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm</source>
        <translation>(tt:)mm</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm:ss</source>
        <translation>(tt:)mm:ss</translation>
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
        <translation>timer</translation>
    </message>
    <message>
        <source>_TimeFormat_min</source>
        <translation>min</translation>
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
        <translation>Rengj</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Annet 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Annet 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Annet 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Kval</translation>
    </message>
    <message>
        <source>_WTShort_Service</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>_WTShort_Technical</source>
        <translation>Tekn</translation>
    </message>
    <message>
        <source>_WTShort_Window cleaning</source>
        <translation>Vindu</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Aktiv/inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Areal, aktiv</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Areal, inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Areal, produksjon snitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Areal, produksjon snitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Areal, produksjon snitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Areal, produksjon, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Areal, produksjon, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Areal, produksjon, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Areal, produksjon, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Areal, produksjon, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Areal, produksjon, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Areal, arbeidsareal, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Areal, arbeidsareal, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Areal, arbeidsareal, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Areal, arbeid snitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Areal, arbeid snitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Areal, arbeid snitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Areal, arbeid, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Areal, arbeid, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Areal, arbeid, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Areal, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Areal, forskjell</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Areal, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Areal, netto totalt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basissett</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Bygningsetasje-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Bygningsetasje-ID og navn</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Bygningsetasje-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Bygningsetasjenavn</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Bygningsetasjenummer</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Bygnings-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Bygnings-ID og navn</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Bygnings-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Bygningsnavn</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Bygningsnummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. kostnader, kunderelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. kostnader, avdelingsrelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. kostnader, objekt- og metoderelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. kostnader, arbeidsplanrelatert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. tid, arealbasert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. tid, daglig frekvens i periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. tid, daglig frekvens i periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. tid, daglig frekvens i periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Ber. tid, inkl. periodisk 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Ber. tid, inkl. periodisk 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Ber. tid, inkl. hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. tid, objektbasert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. tid, enkel</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. tid, trimbasert</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapittelidentifikasjon</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Kostnad, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kostnad, periode 1, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kostnad, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kostnad, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kostnad, periode 2, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kostnad, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kostnad, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kostnad, periode 3, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kostnad, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Kostnad, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Kostnad, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Kostnad, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Kundegruppe-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Kundegruppe-ID og navn</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Kundegruppenavn</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Kundegruppenummer</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Kunde-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Kunde-ID og navn</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Kunde-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Kundenavn</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Databasenavn</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Databasesti og -navn</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Avdeling, Type A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Avd. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Avdeling, Type B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Avd. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Avdeling, Type C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Avd. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Avdeling, Type D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Avd. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Avdeling, Type E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Avd. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Avdeling, Type F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Avd. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Avdeling, Type G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Avd. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Avdeling, Type H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Avd. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Avdeling, Type I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Avd. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Avdeling, Type J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Avd. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Tegningsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Eksterne tegninger</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, tak</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Faktor, gulv</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Faktor, inventar</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Faktor, utendørsarbeid</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, tilleggstid</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, vegg</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, vindu</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Gulvmetode, normal, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Gulvmetode, normal, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Gulvmetode, normal, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Gulvmetode, normal, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Gulvmetode, normal, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Gulvmetode, normal, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Gulvmetode, normal, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Gulvmetode, normal, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Gulvmetode, periodisk 1, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Gulvmetode, periodisk 1, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Gulvmetode, periodisk 2, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Gulvmetode, periodisk 2, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Gulvmetode, hovedrengjøring, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Gulvmetode, hovedrengjøring, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Gulvmetode, grundig, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Gulvmetode, grundig, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Gulvmetode, grundig, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Gulvmetode, grundig, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Gulvmetode, grundig, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Gulvmetode, grundig, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Gulvmetode, grundig, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Gulvmetode, grundig, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Gulvmetode, trim, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Gulvmetode, trim, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Gulvmetode, trim, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Gulvmetode, trim, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Gulvmetode, trim, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Gulvmetode, trim, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Gulvmetode, trim, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Gulvmetode, trim, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Gulvtype</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Fritekst</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frekvensprofil, tak</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frekvensprofil, gulv</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frekvensprofil, inventar</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frekvensprofil, utendørsarbeid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frekvensprofil, tilleggstid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frekvensprofil, vegg</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frekvensprofil, vindu</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Møbleringsnivå</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Grupper A, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Grupper A, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Grupper A, periode 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Grupper B, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Grupper B, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Grupper B, periode 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygienenivå</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygienisk romtype</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-kode 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-kode 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-kode 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-kode 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-kode 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-kode 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-kode, hvilken som helst</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identifikasjon</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Antall bilder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Bildereferanser</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Godkjente inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Akseptprosent</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Antall inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Uferdige inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Avviste inspeksjoner</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Nivåtype</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Nivågrafikk</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Nivåbilder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Lås/lås opp</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Låsestatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygieneprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygieneprofil, primær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygieneprofil, sekundær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygieneprofil, tertiær</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kortnavn</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekter på nivå</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Personer</translation>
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
        <translation>Parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parameter 10, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parameter 11, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parameter 12, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parameter 13, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parameter 14, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parameter 15, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parameter 16, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parameter 17, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parameter 18, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parameter 19, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parameter 20, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Alt. programkode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. programkode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. programkode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programkode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programkode, periode 1, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programkode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programkode, periode 2, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programkode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programkode, periode 3, tekst</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Romgruppe</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Arbeidsledere, periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Arbeidsledere, periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Arbeidsledere, periode 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primært team, periode 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primært team, periode 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primært team, periode 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primært team, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primært team, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primært team, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Team, periode 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Team, periode 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Team, periode 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tid, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tid, periode 1, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tid, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tid, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tid, periode 2, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tid, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tid, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tid, periode 3, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tid, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Tid, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Tid, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Tid, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Ikke tildelt arbeid, periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Ikke tildelt arbeid, periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Ikke tildelt arbeid, periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Unik ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>VP basismodell</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>VP antall</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>VP areal</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>VP omkrets</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>VP store ruter</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>VP lengde</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>VP normale ruter</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>VP parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>VP parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>VP parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>VP parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>VP parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>VP parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>VP parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>VP parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>VP parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>VP parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>VP parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>VP parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>VP parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>VP parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>VP parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>VP parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>VP parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>VP parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>VP små ruter</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>VP bredde</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Veggprosent</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Veggflate</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Vindusprosent</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbeidsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primær arbeidsplan, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primær arbeidsplan, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primær arbeidsplan, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primær arbeidsplan, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primær arbeidsplan, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primær arbeidsplan, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primær arbeidsplan, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primær arbeidsplan, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primær arbeidsplan, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primær arbeidsplan, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primær arbeidsplan, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primær arbeidsplan, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primær arbeidsplan, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primær arbeidsplan, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primær arbeidsplan, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primær arbeidsplan, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primær arbeidsplan, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primær arbeidsplan, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primær arbeidsplan, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primær arbeidsplan, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primær arbeidsplan, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primær arbeidsplan, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primær arbeidsplan, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primær arbeidsplan, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primær arbeidsplan, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primær arbeidsplan, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primær arbeidsplan, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primær arbeidsplan, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primær arbeidsplan, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primær arbeidsplan, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primær arbeidsplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primær arbeidsplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primær arbeidsplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primær arbeidsplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primær arbeidsplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primær arbeidsplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primær arbeidsplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primær arbeidsplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primær arbeidsplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primær arbeidsplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primær arbeidsplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primær arbeidsplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primær arbeidsplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primær arbeidsplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primær arbeidsplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbeidsplaner, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbeidsplaner, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbeidsplaner, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbeidsplaner, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbeidsplaner, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbeidsplaner, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbeidsplaner, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbeidsplaner, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbeidsplaner, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbeidsplaner, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbeidsplaner, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbeidsplaner, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbeidsplaner, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbeidsplaner, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbeidsplaner, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbeidsplaner, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbeidsplaner, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbeidsplaner, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbeidsplaner, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbeidsplaner, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbeidsplaner, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbeidsplaner, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbeidsplaner, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbeidsplaner, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbeidsplaner, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbeidsplaner, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbeidsplaner, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbeidsplaner, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbeidsplaner, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbeidsplaner, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbeidsplaner, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbeidsplaner, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbeidsplaner, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbeidsplaner, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbeidsplaner, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbeidsplaner, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbeidsplaner, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbeidsplaner, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbeidsplaner, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbeidsplaner, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbeidsplaner, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbeidsplaner, per. 3/PT4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>og vis</translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>basismodell</translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>beregnes under ...</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>changed to</source>
        <translation>endret til</translation>
    </message>
    <message>
        <source>cmin.</source>
        <translation>cmin.</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>kostnader</translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation>kostnader per m²</translation>
    </message>
    <message>
        <source>days/period</source>
        <translation>dager/periode</translation>
    </message>
    <message>
        <source>days/year</source>
        <translation>dager/år</translation>
    </message>
    <message>
        <source>department</source>
        <translation>avdeling</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>gulv</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>gulvtype</translation>
    </message>
    <message>
        <source>frequency profile</source>
        <translation>frekvensprofil</translation>
    </message>
    <message>
        <source>has Workplan, with IDX</source>
        <translation>har arbeidsplan med IDX</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>time</translation>
    </message>
    <message>
        <source>hrs.</source>
        <translation>t.</translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>hygienisk romtype</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>hygienisk romtype</translation>
    </message>
    <message>
        <source>inventory</source>
        <translation>inventar</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation>min/m²</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:sek</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>month</source>
        <translation>måned</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>m²/hour</source>
        <translation>m²/time</translation>
    </message>
    <message>
        <source>m²/hour:</source>
        <translation>m²/time:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>beregnes ikke</translation>
    </message>
    <message>
        <source>of this</source>
        <translation>herav</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>utendørs</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation>side(r)</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>stk.</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>per %1</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>per år</translation>
    </message>
    <message>
        <source>periods/year</source>
        <translation>perioder/år</translation>
    </message>
    <message>
        <source>person</source>
        <translation>person</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>prioritert</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>kvalitetsprofil</translation>
    </message>
    <message>
        <source>referens set to -1</source>
        <translation>referanse satt til -1</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>romgruppe</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>serviceprofil</translation>
    </message>
    <message>
        <source>suppl.time</source>
        <translation>tilleggstid</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>ver. </source>
        <translation>ver. </translation>
    </message>
    <message>
        <source>w/o factor</source>
        <translation>u/faktor</translation>
    </message>
    <message>
        <source>walls</source>
        <translation>vegger</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>vinduer</translation>
    </message>
    <message>
        <source>with factor</source>
        <translation>m/faktor</translation>
    </message>
    <message>
        <source>workplan</source>
        <translation>arbeidsplan</translation>
    </message>
</context>
</TS>
