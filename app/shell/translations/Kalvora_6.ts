<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>	Amount: %1	Shifts: %2	Shifts+: %3</source>
        <translation>	Antal: %1	Skift: %2	Skift+: %3</translation>
    </message>
    <message>
        <source>  Deleting:   %1</source>
        <translation>  Sletter:   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Genberegner:   %1</translation>
    </message>
    <message>
        <source>  Total: %1</source>
        <translation>  I alt: %1</translation>
    </message>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [PT-afhængighed(*)]</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 markerede objekt(er)</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (uafhængig af plantype)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> Ingen TabCon-driver fundet ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> Ingen tablet tilsluttet ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> Ingen WinTab32-driver fundet ...</translation>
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
Du har markeret en baggrundsgrafikfil. &#13;
&#13;
Er du sikker på, at du vil slette denne grafikfil fra din baggrund?</translation>
    </message>
    <message>
        <source>"%1" [Included]</source>
        <translation>"%1" [medtaget]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>"%1" [ikke medt.]</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" er ikke en plantype for denne kunde: angiv en plantype fra 0 til 4, som kunden bruger.</translation>
    </message>
    <message>
        <source>"No work" days</source>
        <translation>"Ingen arbejde"-dage</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation>% tidsforskel mellem møbleringsniveauer.</translation>
    </message>
    <message>
        <source>%1
&#13;
&#13;To continue updating reports press Yes, to ignore all errors press Yes To All</source>
        <translation>%1
&#13;
&#13;Tryk på Ja for at fortsætte opdateringen af rapporter, eller på Ja til alle for at ignorere alle fejl</translation>
    </message>
    <message>
        <source>%1 	 (No Time)</source>
        <translation>%1 	 (ingen tid)</translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Anslået tid: %2    Resterende tid: %3</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)</source>
        <translation>%1   (%2/sek.)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)      Estimated total time:  %3</source>
        <translation>%1   (%2/sek.)      Anslået samlet tid:  %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1  -  Departments</source>
        <translation>%1  -  afdelinger</translation>
    </message>
    <message>
        <source>%1  -  Work Plans</source>
        <translation>%1  -  arbejdsplaner</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/sek.)</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Antal: %2 Tid: %3)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 fritekstdel(e) blev fundet og slettet.</translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>%1 inaktive bruger(e) blev fundet og behandlet.</translation>
    </message>
    <message>
        <source>%1 Note part(s) were found and deleted.</source>
        <translation>%1 notedel(e) blev fundet og slettet.</translation>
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
        <translation>%1 bytes modtaget ud af %2</translation>
    </message>
    <message>
        <source>%1 department(s) corrected</source>
        <translation>%1 afdeling(er) rettet</translation>
    </message>
    <message>
        <source>%1 hours per week&#13;
(System Options)</source>
        <translation>%1 timer pr. uge&#13;
(Systemindstillinger)</translation>
    </message>
    <message>
        <source>%1 level(s) kept their index: it is used in their list already.</source>
        <translation>%1 niveau(er) beholdt deres indeks: det bruges allerede i deres liste.</translation>
    </message>
    <message>
        <source>%1 m² per hour</source>
        <translation>%1 m² pr. time</translation>
    </message>
    <message>
        <source>%1 m²/hour</source>
        <translation>%1 m²/time</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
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
        <translation>%1:  (uændret)</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 summer %3 %4</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' er ikke et gyldigt tal</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' er ukendt</translation>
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
        <translation>Af&amp;bryd</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Om ...</translation>
    </message>
    <message>
        <source>&amp;Access Levels...</source>
        <translation>&amp;Adgangsniveauer...</translation>
    </message>
    <message>
        <source>&amp;Active Plantype</source>
        <translation>&amp;Aktiv plantype</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Tilføj</translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Tilføj  ...</translation>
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
        <translation>&amp;Tillad niveauændringer</translation>
    </message>
    <message>
        <source>&amp;Assignment ...</source>
        <translation>Til&amp;deling ...</translation>
    </message>
    <message>
        <source>&amp;Average Daily Time/Costs</source>
        <translation>&amp;Gennemsnitlig daglig tid/omkostninger</translation>
    </message>
    <message>
        <source>&amp;Basis Models ...</source>
        <translation>&amp;Basismodeller ...</translation>
    </message>
    <message>
        <source>&amp;Basis Sets ...</source>
        <translation>Basiss&amp;æt ...</translation>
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
        <translation>Ka&amp;lenderdefinitioner ...</translation>
    </message>
    <message>
        <source>&amp;Ceiling</source>
        <translation>&amp;Loft</translation>
    </message>
    <message>
        <source>&amp;Change Customerdatabase ...</source>
        <translation>&amp;Skift kundedatabase ...</translation>
    </message>
    <message>
        <source>&amp;Change Password ...</source>
        <translation>Skift ad&amp;gangskode ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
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
        <translation>Data&amp;egenskaber</translation>
    </message>
    <message>
        <source>&amp;Database and System Options ...</source>
        <translation>&amp;Database- og systemindstillinger ...</translation>
    </message>
    <message>
        <source>&amp;Default Options</source>
        <translation>S&amp;tandardindstillinger</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>&amp;Departments</source>
        <translation>A&amp;fdelinger</translation>
    </message>
    <message>
        <source>&amp;Drawing Mode</source>
        <translation>&amp;Tegningstilstand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation>Slå valgte lag &amp;til/fra</translation>
    </message>
    <message>
        <source>&amp;Endcalculation ...</source>
        <translation>&amp;Slutberegning ...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engelsk</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>&amp;Eksportér ...</translation>
    </message>
    <message>
        <source>&amp;FTE: Full-time equivalent</source>
        <translation>&amp;FTE: Fuldtidsækvivalent</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Find ...</source>
        <translation>Sø&amp;g ...</translation>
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
        <translation>&amp;Ramme til/fra</translation>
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
        <translation>&amp;Hjælp</translation>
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
        <translation>&amp;Instruktioner ...</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventar</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>In&amp;vertér markering</translation>
    </message>
    <message>
        <source>&amp;Investments ...</source>
        <translation>&amp;Investeringer ...</translation>
    </message>
    <message>
        <source>&amp;Lock / Unlock Level</source>
        <translation>&amp;Lås / lås niveau op</translation>
    </message>
    <message>
        <source>&amp;Log on as Other User ...</source>
        <translation>&amp;Log på som anden bruger ...</translation>
    </message>
    <message>
        <source>&amp;Manual (Detailed User Guide) ...</source>
        <translation>&amp;Manual (detaljeret brugervejledning) ...</translation>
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
        <translation>&amp;Næste rum</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norsk</translation>
    </message>
    <message>
        <source>&amp;Object Sets ...</source>
        <translation>&amp;Objektsæt ...</translation>
    </message>
    <message>
        <source>&amp;Objects ...</source>
        <translation>&amp;Objekter ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Indstillinger ...</translation>
    </message>
    <message>
        <source>&amp;Outdoor Tasks</source>
        <translation>&amp;Udendørsopgaver</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Panoreringstilstand</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Indsæt</translation>
    </message>
    <message>
        <source>&amp;Period Definitions ...</source>
        <translation>&amp;Periodedefinitioner ...</translation>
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
        <translation>&amp;Forrige rum</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Udskriv ...</translation>
    </message>
    <message>
        <source>&amp;Print Screen</source>
        <translation>Udskriv skær&amp;m</translation>
    </message>
    <message>
        <source>&amp;Program Folder ...</source>
        <translation>&amp;Programmappe ...</translation>
    </message>
    <message>
        <source>&amp;Quality Control</source>
        <translation>Kval&amp;itetskontrol</translation>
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
        <translation>&amp;Genberegn ...</translation>
    </message>
    <message>
        <source>&amp;Remote Guest</source>
        <translation>&amp;Fjerngæst</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>E&amp;rstat...</translation>
    </message>
    <message>
        <source>&amp;Report Generator ...</source>
        <translation>&amp;Rapportgenerator ...</translation>
    </message>
    <message>
        <source>&amp;Reset Calibration</source>
        <translation>&amp;Nulstil kalibrering</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>&amp;Nulstil fikspunkt</translation>
    </message>
    <message>
        <source>&amp;Resultfields ...</source>
        <translation>&amp;Resultatfelter ...</translation>
    </message>
    <message>
        <source>&amp;Retrieve Defaults</source>
        <translation>&amp;Hent standardværdier</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Prøv igen</translation>
    </message>
    <message>
        <source>&amp;Room Groups</source>
        <translation>&amp;Rumgrupper</translation>
    </message>
    <message>
        <source>&amp;Room Groups ...</source>
        <translation>&amp;Rumgrupper ...</translation>
    </message>
    <message>
        <source>&amp;Room Info</source>
        <translation>Rumi&amp;nfo</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Markér alle</translation>
    </message>
    <message>
        <source>&amp;Selection Mode</source>
        <translation>&amp;Markeringstilstand</translation>
    </message>
    <message>
        <source>&amp;Send E-mail ...</source>
        <translation>Send &amp;e-mail ...</translation>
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
        <translation>Sæ&amp;t kalibrering</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Sæ&amp;t fikspunkt</translation>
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
        <translation>Fra&amp;træk areal</translation>
    </message>
    <message>
        <source>&amp;Supplementary Tasks</source>
        <translation>&amp;Supplerende opgaver</translation>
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
        <translation>&amp;Systemindstillinger ...</translation>
    </message>
    <message>
        <source>&amp;Time Table</source>
        <translation>Tidstab&amp;el</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Værktøjslinje</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;User Administration ...</source>
        <translation>&amp;Brugeradministration ...</translation>
    </message>
    <message>
        <source>&amp;Userdatabase Folder ...</source>
        <translation>&amp;Brugerdatabasemappe ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Væg</translation>
    </message>
    <message>
        <source>&amp;Weekplanning ...</source>
        <translation>&amp;Ugeplanlægning ...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Zoom Mode</source>
        <translation>&amp;Zoomtilstand</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation>'%1' er ikke en gyldig dato og tid</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' er ikke en gyldig decimalværdi</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' er ikke en gyldig heltalsværdi</translation>
    </message>
    <message>
        <source>'No cleaning'</source>
        <translation>'Ingen rengøring'</translation>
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
        <translation>( Rengøringstid /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspektion /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Maskine /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Andet arbejde, t.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Andet arbejde, t.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Andet arbejde, t.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Udendørsarbejde /</translation>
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
        <translation>( Vinduespuds. /</translation>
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
        <translation>(Hvis nogen)  Bestemte arbejdsplan(er)/afdeling(er)</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(Hvis nogen) Bestemt udvælgelse, type 1 - Skift rapportnavnet på rapporten?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(Hvis nogen) Bestemt udvælgelse, type 2 - Skift rapportnavnet på rapporten?</translation>
    </message>
    <message>
        <source>(No Time)</source>
        <translation>(Ingen tid)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(Oprindeligt baseret på tid)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Nogle)</translation>
    </message>
    <message>
        <source>(Write down, search, check &amp; correct)</source>
        <translation>(Notér, søg, kontrollér &amp; ret)</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 måned</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 uge</translation>
    </message>
    <message>
        <source>2 times a year</source>
        <translation>2 gange om året</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 uger</translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 gange om året</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 uger</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>4 times a year</source>
        <translation>4 gange om året</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 uger</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation>400 dpi</translation>
    </message>
    <message>
        <source>6 times a year</source>
        <translation>6 gange om året</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>&lt; Browse for more ...&gt;</source>
        <translation>&lt; Gennemse for flere ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Standardbruger &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Intet basissæt tildelt &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; Ingen forbindelse &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No objectset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Intet objektsæt tildelt &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Findes ikke &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; Objektet findes ikke! &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Gennemse for flere ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Arbejdsareal  /  arbejdstid</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>Der findes allerede en database med samme navn, prøv et andet navn.</translation>
    </message>
    <message>
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>En ny version af Kalvora er tilgængelig: %1&#13;
&#13;
Vil du downloade den nu?</translation>
    </message>
    <message>
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>En bestemt %1 er valgt som filter på de viste gitterdata.&#13;
Vil du midlertidigt navngive tegningen efter den valgte %2?</translation>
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
        <translation>Afbryd</translation>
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
        <translation>Adg.niveauer</translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Acceptér kun ét tegnet "rum" pr. registrering.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Acceptområde</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Godkendt</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Godkendt uden inspektion</translation>
    </message>
    <message>
        <source>Access Level</source>
        <translation>Adgangsniveau</translation>
    </message>
    <message>
        <source>Access Level Definitions</source>
        <translation>Definition af adgangsniveauer</translation>
    </message>
    <message>
        <source>Access info:</source>
        <translation>Adgangsinfo:</translation>
    </message>
    <message>
        <source>Access level information for current user:</source>
        <translation>Information om adgangsniveau for aktuel bruger:</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Adgangsniveau:</translation>
    </message>
    <message>
        <source>Access to online update:	Level 9</source>
        <translation>Adgang til onlineopdatering:	Niveau 9</translation>
    </message>
    <message>
        <source>Accomplished</source>
        <translation>Udført</translation>
    </message>
    <message>
        <source>Accomplished - No colliding id's were found.</source>
        <translation>Udført - der blev ikke fundet sammenfaldende id'er.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>Ifølge beskrivelsen i standarden DSF 2451 er kvalitetsprofilen
for lav til hygiejneniveauet for den valgte hygiejniske rumtype.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>Ifølge beskrivelsen i standarden DSF 2451 passer den valgte hygiejniske rumtype
bedre sammen med en anden kvalitetsprofil.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Handling......</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Aktiveret</translation>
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
        <translation>Aktive rum</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Aktiv slutdato</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Aktivt niveau</translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Aktiv periode</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation>Beregning med faktiske dage/uger/måneder</translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Aktuel periode</translation>
    </message>
    <message>
        <source>Actual period alternative program id</source>
        <translation>Aktuel periode, alternativt program, id</translation>
    </message>
    <message>
        <source>Actual period alternative program name</source>
        <translation>Aktuel periode, alternativt program, navn</translation>
    </message>
    <message>
        <source>Actual period average daily cost basis</source>
        <translation>Aktuel periode, gennemsnitlig daglig omkostning, basis</translation>
    </message>
    <message>
        <source>Actual period average daily cost total</source>
        <translation>Aktuel periode, gennemsnitlig daglig omkostning, i alt</translation>
    </message>
    <message>
        <source>Actual period average daily cost trim</source>
        <translation>Aktuel periode, gennemsnitlig daglig omkostning, trim</translation>
    </message>
    <message>
        <source>Actual period average daily time basis</source>
        <translation>Aktuel periode, gennemsnitlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Actual period average daily time total</source>
        <translation>Aktuel periode, gennemsnitlig daglig tid, i alt</translation>
    </message>
    <message>
        <source>Actual period average daily time trim</source>
        <translation>Aktuel periode, gennemsnitlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 Name</source>
        <translation>Aktuel periode, normal metode 1, navn</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 id</source>
        <translation>Aktuel periode, normal metode 1, id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 id</source>
        <translation>Aktuel periode, normal metode 2, id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 name</source>
        <translation>Aktuel periode, normal metode 2, navn</translation>
    </message>
    <message>
        <source>Actual period program Code</source>
        <translation>Aktuel periode, programkode</translation>
    </message>
    <message>
        <source>Actual period program id</source>
        <translation>Aktuel periode, program, id</translation>
    </message>
    <message>
        <source>Actual period program name</source>
        <translation>Aktuel periode, program, navn</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 id</source>
        <translation>Aktuel periode, grundig metode 1, id</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 name</source>
        <translation>Aktuel periode, grundig metode 1, navn</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 id</source>
        <translation>Aktuel periode, grundig metode 2, id</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 name</source>
        <translation>Aktuel periode, grundig metode 2, navn</translation>
    </message>
    <message>
        <source>Actual period trim method 1 Name</source>
        <translation>Aktuel periode, trimmetode 1, navn</translation>
    </message>
    <message>
        <source>Actual period trim method 1 id</source>
        <translation>Aktuel periode, trimmetode 1, id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 id</source>
        <translation>Aktuel periode, trimmetode 2, id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 name</source>
        <translation>Aktuel periode, trimmetode 2, navn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Add Child</source>
        <translation>Tilføj underniveau</translation>
    </message>
    <message>
        <source>Add Free Text Line To Selected</source>
        <translation>Tilføj fritekstlinje til valgte</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Tilføj metoder til flere valgte objekter</translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Tilføj notelinje til valgte</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Tilføj risikopunkter</translation>
    </message>
    <message>
        <source>Add branch</source>
        <translation>Tilføj filial</translation>
    </message>
    <message>
        <source>Add build.grp.</source>
        <translation>Tilføj bygn.grp.</translation>
    </message>
    <message>
        <source>Add build.part</source>
        <translation>Tilføj bygn.del</translation>
    </message>
    <message>
        <source>Add building</source>
        <translation>Tilføj bygning</translation>
    </message>
    <message>
        <source>Add changes to the database.</source>
        <translation>Føj ændringerne til databasen.</translation>
    </message>
    <message>
        <source>Add country</source>
        <translation>Tilføj land</translation>
    </message>
    <message>
        <source>Add cust.grp.</source>
        <translation>Tilføj kundegrp.</translation>
    </message>
    <message>
        <source>Add cust.part</source>
        <translation>Tilføj kundedel</translation>
    </message>
    <message>
        <source>Add customer</source>
        <translation>Tilføj kunde</translation>
    </message>
    <message>
        <source>Add floor</source>
        <translation>Tilføj etage</translation>
    </message>
    <message>
        <source>Add flr.grp.</source>
        <translation>Tilføj etagegrp.</translation>
    </message>
    <message>
        <source>Add flr.part</source>
        <translation>Tilføj etagedel</translation>
    </message>
    <message>
        <source>Add free text</source>
        <translation>Tilføj fritekst</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation>Tilføj metode</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Tilføj metoder til flere valgte objekter</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Tilføj note</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Tilføj objekt</translation>
    </message>
    <message>
        <source>Add region</source>
        <translation>Tilføj region</translation>
    </message>
    <message>
        <source>Add space</source>
        <translation>Tilføj rum</translation>
    </message>
    <message>
        <source>Add space grp.</source>
        <translation>Tilføj rumgrp.</translation>
    </message>
    <message>
        <source>Add space part</source>
        <translation>Tilføj rumdel</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation>Tilføjer rum</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Yderligere info</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Tillægskrav</translation>
    </message>
    <message>
        <source>Additional Requirements</source>
        <translation>Tillægskrav</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Administration Tools</source>
        <translation>Administrationsværktøjer</translation>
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
        <translation>Faneblad for adresser synligt?</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanceret</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Venstrejustér</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Højrejustér</translation>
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
        <translation>Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG-billedfil (*.jpg);;JPEG-billedfil (*.jpeg);;Bitmaps (*.bmp);;Ikoner (*.ico);;Udvidede metafiler (*.emf);;Metafiler (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>Alle tilgængelige</translation>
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
        <translation>Alt tildelt arbejdsplaner.</translation>
    </message>
    <message>
        <source>All available work</source>
        <translation>Alt tilgængeligt arbejde</translation>
    </message>
    <message>
        <source>All avg.</source>
        <translation>Alle gns.</translation>
    </message>
    <message>
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Alle data går tabt, er du sikker på, at du vil slette?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle filer (*.*)</translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>Alle niveauer?</translation>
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
        <translation>Alle valgte niveauer</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle typer</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>Alle arbejdstyper</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Allokeret: %1   Fri:%2</translation>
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
        <translation>Alternativt navn på SQL-brugerdatabase</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Alternativ programkode, periode %1</translation>
    </message>
    <message>
        <source>Alternativ Id</source>
        <translation>Alternativt id</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Alternativt navn</translation>
    </message>
    <message>
        <source>Alternative level names</source>
        <translation>Alternative niveaunavne</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Rund altid ned</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Rund altid ned (min. 1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Rund altid op</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Antal dage</translation>
    </message>
    <message>
        <source>Amount used</source>
        <translation>Antal i brug</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Antal:</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Der opstod en fejl under forbindelsen til datakilden med meddelelsen:
&#13;%1
&#13;Tryk på OK for at forbinde til en anden, eller Annuller for at afslutte!</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Der opstod en fejl under forbindelsen til datakilden med meddelelsen:
&#13;Der er ingen datagrænseflade til denne forbindelsestype.
&#13;Tryk på OK for at forbinde til en anden, eller Annuller for at afslutte!</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Der opstod en fejl under forsøget på at åbne databasen:
&#13;
&#13;%1
&#13;
&#13;Tryk på OK for at forbinde til en anden, eller Annuller for at afslutte!</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>Tid til den sidste bekræftelse. Alle data går tabt, er du sikker på, at du vil slette?</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Vinkel: %1°</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Anvend korrektion på følgende oplysninger</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Anvender ændringer ...</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Are you sure that "Kalvoras" Main Form settings?</source>
        <translation>Er du sikker på, at indstillingerne for "Kalvora"s hovedvindue skal nulstilles?</translation>
    </message>
    <message>
        <source>Are you sure that ALL form settings should be deleted from The Registration Database?</source>
        <translation>Er du sikker på, at ALLE vinduesindstillinger skal slettes fra registreringsdatabasen?</translation>
    </message>
    <message>
        <source>Are you sure that you want do search (and expand) on ALL customers?</source>
        <translation>Er du sikker på, at du vil søge (og udfolde) i ALLE kunder?</translation>
    </message>
    <message>
        <source>Are you sure that you want expand ALL customers?</source>
        <translation>Er du sikker på, at du vil udfolde ALLE kunder?</translation>
    </message>
    <message>
        <source>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</source>
        <translation>Er du sikker på, at du vil skifte arbejdsplanens plantype&#13;
fra plantype %1 til %2</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation>Er du sikker på, at du vil kopiere de valgte frekvenser&#13;
til alle de andre frekvensprofiler?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation>Er du sikker på, at du vil kopiere de valgte tidsdata&#13;
til alle de andre tidskolonner?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation>Er du sikker på, at du vil slette alle de valgte&#13;
frekvenser og nulstille dem til værdien 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation>Er du sikker på, at du vil slette alle de valgte&#13;
tids- og/eller omkostningsfelter og nulstille dem til værdien 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?&#13;
The affected "rooms" are shown as grayish marked on drawing.</source>
        <translation>Er du sikker på, at du vil slette tegningsdata (inklusive tekster) fra alle de valgte niveauer i hovedtræet?&#13;
De berørte "rum" vises gråligt markeret på tegningen.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Er du sikker på, at du vil slette den grafik, der er markeret på fanen Tegning?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Er du sikker på, at du vil slette teksterne fra de valgte objekt(er)?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Er du sikker på, at du vil slette denne periodeprofil?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Er du sikker på, at du vil slette denne adresse?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Er du sikker på, at du vil slette denne kalender?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>Er du sikker på, at du vil slette dette loftelement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this contact?</source>
        <translation>Er du sikker på, at du vil slette denne kontakt?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this digitizer profile?</source>
        <translation>Er du sikker på, at du vil slette denne digitizerprofil?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation>Er du sikker på, at du vil slette dette gulvelement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation>Er du sikker på, at du vil slette denne gruppe?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation>Er du sikker på, at du vil slette dette inventarelement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation>Er du sikker på, at du vil slette denne metode?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Er du sikker på, at du vil slette dette objekt&#13;
og dets tilknyttede elementer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation>Er du sikker på, at du vil slette dette udendørselement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation>Er du sikker på, at du vil slette dette tillægstidselement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation>Er du sikker på, at du vil slette dette udefinerede element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this user?</source>
        <translation>Er du sikker på, at du vil slette denne bruger?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation>Er du sikker på, at du vil slette dette vægelement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation>Er du sikker på, at du vil slette dette vindueselement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to load other user's option settings?</source>
        <translation>Er du sikker på, at du vil indlæse en anden brugers indstillinger?</translation>
    </message>
    <message>
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Er du sikker på, at du vil flytte dette objekt&#13;
og dets tilknyttede elementer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to print this screen?</source>
        <translation>Er du sikker på, at du vil udskrive denne skærm?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the customer-database?</source>
        <translation>Er du sikker på, at du vil reparere kundedatabasen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the user-database?</source>
        <translation>Er du sikker på, at du vil reparere brugerdatabasen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset all option setup to default?</source>
        <translation>Er du sikker på, at du vil nulstille alle indstillinger til standard?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Er du sikker på, at du vil nulstille det viste års arbejdsdage til kalenderdagene?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Er du sikker på, at du vil nulstille tekstankeret på de valgte objekt(er)?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset workstate for all customer related levels?</source>
        <translation>Er du sikker på, at du vil nulstille arbejdsstatus for alle kunderelaterede niveauer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set "ready for updateimport" workstate to all customer related levels?</source>
        <translation>Er du sikker på, at du vil sætte arbejdsstatus "klar til opdateringsimport" på alle kunderelaterede niveauer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?</source>
        <translation>Er du sikker på, at du vil sætte/overskrive alle valgte niveauers dørnummer med det registrerede id/indeks?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation>Er du sikker på, at du vil oprette rumtegninger &#13;
ud fra DXF-laget:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Er du sikker på, at du vil genindlæse den valgte fil?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation>Er du sikker på, at du vil ændre arbejdstypeforbindelsen for alle valgte metoder?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation>Er du sikker på, at du vil ændre arbejdstypetilknytningen for alle valgte objekter?</translation>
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
        <translation>Arealplanlægning</translation>
    </message>
    <message>
        <source>Area Planning / Work Assignment</source>
        <translation>Arealplanlægning / tildeling af arbejde</translation>
    </message>
    <message>
        <source>Area and Time columns</source>
        <translation>Kolonner for areal og tid</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Arealbaseret</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Arealbaserede beregningsdata, min/m²</translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Arealbaseret m/tid</translation>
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
        <translation>Areal i alt</translation>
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
        <translation>Areal-/simpel beregn.</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Arealbaseret datavisning.</translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Arealbaserede tidsdata</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Areal/omkreds</translation>
    </message>
    <message>
        <source>Area/Prod.</source>
        <translation>Areal/prod.</translation>
    </message>
    <message>
        <source>Area/Prod./Avg.</source>
        <translation>Areal/prod./gns.</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Areal/produkt.</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Areal/produkt.(gns. dagl.)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Areal/arb.</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Areal/arb./gns.</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Areal/arbejds</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Areal/arbejds(gns. dagl.)</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Areal:</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Arealbaseret faktor</translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Pilmarkør</translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Spørg ved ugyldig forbindelse</translation>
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
        <translation>Tildel hygiejnisk rumtype:</translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation>Tildel NIR-profil:</translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation>Tildel rumgruppe:</translation>
    </message>
    <message>
        <source>Assign Selected Workplan(s)</source>
        <translation>Tildel valgte arbejdsplan(er)</translation>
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
        <translation>Tildel arbejde</translation>
    </message>
    <message>
        <source>Assign basismodel:</source>
        <translation>Tildel basismodel:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Tildel afdeling:</translation>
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
        <translation>Tildel valgte 'rum' til den aktive arbejdsplan.</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Tildel det valgte gitter til de rum, der klikkes på med penslen.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Tildel det valgte symbol til et rum</translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Tildel serviceprofil:</translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Tildel til alle objekt-/arbejdstyper</translation>
    </message>
    <message>
        <source>Assign work</source>
        <translation>Tildel arbejde</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Tildel arbejdsplan:</translation>
    </message>
    <message>
        <source>Assigned / Planned Work</source>
        <translation>Tildelt / planlagt arbejde</translation>
    </message>
    <message>
        <source>Assigned building floors:</source>
        <translation>Tildelte bygningsetager:</translation>
    </message>
    <message>
        <source>Assigned buildings:</source>
        <translation>Tildelte bygninger:</translation>
    </message>
    <message>
        <source>Assigned cost groups</source>
        <translation>Tildelte omkostningsgrupper</translation>
    </message>
    <message>
        <source>Assigned rooms total area:</source>
        <translation>Tildelte rums samlede areal:</translation>
    </message>
    <message>
        <source>Assigned rooms total circumference:</source>
        <translation>Tildelte rums samlede omkreds:</translation>
    </message>
    <message>
        <source>Assigned rooms total height:</source>
        <translation>Tildelte rums samlede højde:</translation>
    </message>
    <message>
        <source>Assigned rooms total volume:</source>
        <translation>Tildelte rums samlede volumen:</translation>
    </message>
    <message>
        <source>Assigned rooms total wallspace:</source>
        <translation>Tildelte rums samlede vægareal:</translation>
    </message>
    <message>
        <source>Assigned totally:</source>
        <translation>Tildelt i alt:</translation>
    </message>
    <message>
        <source>Assigned with time:</source>
        <translation>Tildelt med tid:</translation>
    </message>
    <message>
        <source>Assigned work</source>
        <translation>Tildelt arbejde</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Tildelte arbejdsplaner</translation>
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
        <translation>Tildeling af "omkostningsgruppe %1" til bestemte typer arbejde (objekt-/arbejdstype).
Venstreklik for at tildele og højreklik for at fjerne tildelingen.</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</source>
        <translation>Tildeling af "omkostningsgruppe %1" til bestemte typer arbejde (objekt-/arbejdstype).&#13;
Venstreklik for at tildele og højreklik for at fjerne tildelingen.</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Tildeling</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>Tildelingsfejl!</translation>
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
        <translation>Højst %1 elementer kan markeres.</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Godkendelse:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Opret automatisk</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Autoinspektion</translation>
    </message>
    <message>
        <source>Auto sum</source>
        <translation>Autosum</translation>
    </message>
    <message>
        <source>Autoincrement Index Found</source>
        <translation>Fundne autoincrement-indeks</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Automatic Log-in</source>
        <translation>Automatisk log på</translation>
    </message>
    <message>
        <source>Automatic Log-in:</source>
        <translation>Automatisk log på:</translation>
    </message>
    <message>
        <source>Automatic Log-on with entered ID and Password.&#13;
The default user ID is 9999, with the log-in password the installation set.&#13;
&#13;
(Remember to activate!)</source>
        <translation>Automatisk log på med indtastet ID og adgangskode.&#13;
Standardbruger-ID er 9999 med den log på-adgangskode, installationen har angivet.&#13;
&#13;
(Husk at aktivere!)</translation>
    </message>
    <message>
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Acceptér automatisk overskrivning af en tidligere skrevet fil  -  Advarsel ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Udfyld automatisk kravets standardværdi, når inspektion af rummet er udført.</translation>
    </message>
    <message>
        <source>Automatic generate a name for selected period profile.</source>
        <translation>Generér automatisk et navn til den valgte periodeprofil.</translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Automatisk log på aktiveret...</translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Læg automatisk PDF i kundens dokumentmappe, hvis den findes. Ellers i databasemappen.</translation>
    </message>
    <message>
        <source>Automatic suggest an door no. on creation.</source>
        <translation>Foreslå automatisk et dørnr. ved oprettelse.</translation>
    </message>
    <message>
        <source>Automatic suggest an id on creation of rooms.</source>
        <translation>Foreslå automatisk et id ved oprettelse af rum.</translation>
    </message>
    <message>
        <source>Automatically accept 'delete' actions...</source>
        <translation>Acceptér 'slet'-handlinger automatisk...</translation>
    </message>
    <message>
        <source>Automatically accept 'drag and drop' actions...</source>
        <translation>Acceptér 'træk og slip'-handlinger automatisk...</translation>
    </message>
    <message>
        <source>Automatically get all the connected methods.</source>
        <translation>Hent automatisk alle tilknyttede metoder.</translation>
    </message>
    <message>
        <source>Automatically get the 'standard methods'.</source>
        <translation>Hent automatisk 'standardmetoderne'.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Vælg automatisk det nye rum efter tegning</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message>
        <source>Automation, Other.........</source>
        <translation>Automatisering, andet.........</translation>
    </message>
    <message>
        <source>Automation, other</source>
        <translation>Automatisering, andet</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Findes</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Gns. daglig tid</translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Gns. beregning</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Gennemsnitlige daglige omkostninger</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Gennemsnitlig daglig omkostning</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Gennemsnitlige daglige omkostninger</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Gns. daglige omkostninger</translation>
    </message>
    <message>
        <source>Average daily production area</source>
        <translation>Gennemsnitligt dagligt produktionsareal</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Gennemsnitlig daglig tid</translation>
    </message>
    <message>
        <source>Average daily time/costs</source>
        <translation>Gennemsnitlig daglig tid/omkostninger</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Gennemsnitligt dagligt arbejdsareal</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Gennemsnitligt dagligt arbejdsareal, #</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Gennemsnitligt dagligt arbejdsareal, m²</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Gns.</translation>
    </message>
    <message>
        <source>Avg. %1/hour</source>
        <translation>Gns. %1/time</translation>
    </message>
    <message>
        <source>Avg. %1/norm.</source>
        <translation>Gns. %1/norm.</translation>
    </message>
    <message>
        <source>Avg. Active %1</source>
        <translation>Gns. aktiv %1</translation>
    </message>
    <message>
        <source>Avg. Total %1</source>
        <translation>Gns. i alt %1</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Gns. daglig tid</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Gns. produktion</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>Afventer resultater</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Akser, rastre og hjælpelinjer</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Backup amounts</source>
        <translation>Antal backups</translation>
    </message>
    <message>
        <source>Backup sets</source>
        <translation>Backupsæt</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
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
        <translation>&amp;Basismodeller</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basismodel</translation>
    </message>
    <message>
        <source>Basis Model(s)</source>
        <translation>Basismodel(ler)</translation>
    </message>
    <message>
        <source>Basis Models</source>
        <translation>Basismodeller</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Basissæt</translation>
    </message>
    <message>
        <source>Basis Set conn.</source>
        <translation>Tilkn. basissæt</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Basissæt</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Basismodel</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Basismodeller</translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Basisarbejde</translation>
    </message>
    <message>
        <source>Basis/Shift work</source>
        <translation>Basis-/skiftarbejde</translation>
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
        <translation>Basismodellens arealbaserede datavisning.</translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Konverteringsfil for basismodeller:</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Basismodellens objektbaserede datavisning.</translation>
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
        <translation>Basismodeller genberegnet.</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudhastighed</translation>
    </message>
    <message>
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Da kunden har et eller flere låste niveauer, køres slutberegningen flere gange for at få et præcist resultat.</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Bagved</translation>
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
        <translation>Bitmapbilledet er ugyldigt</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation>Byg.</translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation>Byg.Sk.</translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation>Byg.Sk.+</translation>
    </message>
    <message>
        <source>Blending (fade):</source>
        <translation>Toning (fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Toningsfunktionalitet</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Bold single</source>
        <translation>Fed enkelt</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Både basis- og trimarbejde</translation>
    </message>
    <message>
        <source>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</source>
        <translation>Vinduesparametrene bruges både i basismodellen&#13;
og i basismodellen for vinduespolering.&#13;
&#13;
Vær opmærksom på, at denne parameter påvirker begge beregninger.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Filial</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Flyt forrest</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Bygning</translation>
    </message>
    <message>
        <source>Building Floors</source>
        <translation>Bygningsetager</translation>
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
        <translation>Etageskift</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Etageskift (+ ned)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Bygningens etager</translation>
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
        <translation>Bygninger, etager og rum</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>Men slået FRA på niveauet!</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Knap</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Knap %1</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knapper</translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Spring kontrollen af kørende program over</translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - akser, rastre og hjælpelinjer.....</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAD - overskrifter for gittertyper</translation>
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
        <translation>CAD-indstillinger</translation>
    </message>
    <message>
        <source>CAD Options.........</source>
        <translation>CAD-indstillinger.........</translation>
    </message>
    <message>
        <source>CAD options</source>
        <translation>CAD-indstillinger</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>CAD-indstillinger (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>CEILING</source>
        <translation>LOFT</translation>
    </message>
    <message>
        <source>Calc. And Draw Details</source>
        <translation>Beregnings- og tegningsdetaljer</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Beregner akkumulerede parametre...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Beregner akkumulerede summer...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Beregner akkumulerede summer... %1/%2</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Beregn arealer til/fra (professionel / kladde)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Beregn målestok</translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Beregn alle elementer (inventar, væg osv.) som arealbaserede elementer (større areal = mere tid)</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Beregn følgende plantype(r)</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Beregn længde: Sæt 1. punkt ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Beregn længde: Sæt næste punkt ...</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Beregn niveau, når det er ændret og gemt.</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Beregn ny målestok: Sæt 1. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Beregn ny målestok: Sæt 2. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Calculate object as area-based</source>
        <translation>Beregn objektet arealbaseret</translation>
    </message>
    <message>
        <source>Calculate objects as area-based time</source>
        <translation>Beregn objekter som arealbaseret tid</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beregning</translation>
    </message>
    <message>
        <source>Calculation - Other</source>
        <translation>Beregning - andet</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Beregning - produktion</translation>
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
        <translation>Beregning af fællesareal sker ...</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Beregningsindstillinger</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Kalenderdage</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendere</translation>
    </message>
    <message>
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Kalibrering: Sæt 1. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Kalibrering: Sæt 2. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Det valgte niveau kan ikke flyttes. Det har samme bruger-ID som et andet under "Ny overordnet".</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation>Kan ikke indsætte arkreference!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cannot back up the database to %1: %2</source>
        <translation>Kan ikke sikkerhedskopiere databasen til %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation>Filen "%1" kan ikke oprettes. %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Filen "%1" kan ikke åbnes. %2</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Kan ikke læse %1</translation>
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
        <translation>Caps Lock: TIL</translation>
    </message>
    <message>
        <source>Cei</source>
        <translation>Loft</translation>
    </message>
    <message>
        <source>Cei.</source>
        <translation>Loft</translation>
    </message>
    <message>
        <source>Cei.1</source>
        <translation>Loft.1</translation>
    </message>
    <message>
        <source>Cei.2</source>
        <translation>Loft.2</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Loft</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation>Loftsæt</translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>Loft-id</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Loftmetode</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Loftnavn</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Lofttyper &amp; metoder, inklusive loftbaseret inventar</translation>
    </message>
    <message>
        <source>Cell place outside the sheet: %1</source>
        <translation>Cellens placering ligger uden for arket: %1</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midte</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Skift baggrund</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Skift farve(r) a&amp;utomatisk</translation>
    </message>
    <message>
        <source>Change Connection Info</source>
        <translation>Skift tilknytningsinfo</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Skift kundedatabase</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Skift mappe</translation>
    </message>
    <message>
        <source>Change ISO Codes</source>
        <translation>Skift ISO-koder</translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Skift adgangs&amp;kode</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Skift adgangskode</translation>
    </message>
    <message>
        <source>Change Plantype Connection (Be aware)</source>
        <translation>Skift plantypeforbindelse (vær opmærksom)</translation>
    </message>
    <message>
        <source>Change Tabsheet Position to...</source>
        <translation>Flyt fanerne til...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Skift fanernes udseende til...</translation>
    </message>
    <message>
        <source>Change Time &amp;Format</source>
        <translation>Skift tids&amp;format</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation>Skift tidsformat</translation>
    </message>
    <message>
        <source>Change User&amp;database ...</source>
        <translation>Skift bruger&amp;database ...</translation>
    </message>
    <message>
        <source>Change User-database</source>
        <translation>Skift brugerdatabase</translation>
    </message>
    <message>
        <source>Change User-database (Current: %1)</source>
        <translation>Skift brugerdatabase (aktuel: %1)</translation>
    </message>
    <message>
        <source>Change User-database (Server)  (Current: %1)</source>
        <translation>Skift brugerdatabase (server)  (aktuel: %1)</translation>
    </message>
    <message>
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Skift arbejdstype (på valgte objekter)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Skift arbejdstype (på valgte metoder)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Skift baggrund</translation>
    </message>
    <message>
        <source>Change customer database location</source>
        <translation>Skift placering af kundedatabasen</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Ændringsmappe:</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Skift skrifttype</translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Skift skrifttype...</translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Skift format</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Ret forkerte programkoder?</translation>
    </message>
    <message>
        <source>Change names</source>
        <translation>Skift navne</translation>
    </message>
    <message>
        <source>Change object relations</source>
        <translation>Skift objektrelationer</translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Skift eller opret en ny kundedatabase</translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Skift visningstilstand</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Skift tekstinfo på rum, der ikke er omfattet&#13;
af en "bestemt" udvælgelse nedenfor.</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Skift brugerindekset</translation>
    </message>
    <message>
        <source>Change the calendar year.</source>
        <translation>Skift kalenderår.</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Skift tidsformat (kan ændres i brugerindstillingerne)</translation>
    </message>
    <message>
        <source>Change timeformat</source>
        <translation>Skift tidsformat</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Skift til ID</translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Skift placering af brugerdatabasen</translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Skift værdi</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Skift...</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Foretagne ændringer</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Der er foretaget ændringer, som påvirker den samlede beregning.&#13;
Genberegn kunde?</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Ændring af tegningsareal(er) ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Ændring af tegningskvalitet ...</translation>
    </message>
    <message>
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Ændring af info vil påvirke alle kunderelaterede niveauer!&#13;
Er det korrekt?</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>Kontrollér HKEY_CLASSES_ROOT for SQLOLEDB-enumeratorer</translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Kontrollér entydige indeks</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Check/correct for "Unique indexes" on levels</source>
        <translation>Kontrollér/ret "entydige indeks" på niveauer</translation>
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
        <translation>Kontrollerer entydige indeks</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Søger efter opdateringer på webstedet.  Vent venligst...</translation>
    </message>
    <message>
        <source>Checkmark(s)</source>
        <translation>Afkrydsning(er)</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation>Afkrydsning(er) krævet for accept.</translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation>Afkrydsninger</translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation>Vælg, hvordan indsættelsen af elementet skal håndteres:</translation>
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
        <translation>Omkreds</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation>Omkredsbaseret</translation>
    </message>
    <message>
        <source>Circumference based w/time</source>
        <translation>Omkredsbaseret m/tid</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Reng.dage</translation>
    </message>
    <message>
        <source>Clean.days, act.per.</source>
        <translation>Reng.dage, akt.per.</translation>
    </message>
    <message>
        <source>Clean.days, period 1</source>
        <translation>Reng.dage, periode 1</translation>
    </message>
    <message>
        <source>Clean.days, period 2</source>
        <translation>Reng.dage, periode 2</translation>
    </message>
    <message>
        <source>Clean.days, period 3</source>
        <translation>Reng.dage, periode 3</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Rengøring</translation>
    </message>
    <message>
        <source>Cleaning Areal</source>
        <translation>Rengøringsareal</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Rengøringsdage</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Rengøringsrunde</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Rengøringsdage</translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Rengøringsteknisk tillægsprocent</translation>
    </message>
    <message>
        <source>Cleaning, Technical, Machine</source>
        <translation>Rengøring, teknisk, maskine</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Clear Workstate</source>
        <translation>Ryd arbejdsstatus</translation>
    </message>
    <message>
        <source>Clear Workstate (Customer and all sub levels)</source>
        <translation>Ryd arbejdsstatus (kunde og alle underniveauer)</translation>
    </message>
    <message>
        <source>Clear Workstate (incl. sub levels)</source>
        <translation>Ryd arbejdsstatus (inkl. underniveauer)</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation>Ryd alle valgte</translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Ryd søgeresultater</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Close the Kalvora</source>
        <translation>Luk Kalvora</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Luk vinduet</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Luk den valgte digitizerprofil</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Lukket</translation>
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
        <translation>Fold sammen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Farvetildeling (automatisk)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Farve til/fra</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Farveforløb - fra valgte til nederste element</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Farveforløb - fra øverste til nederste element</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Farveforløb - fra øverste til valgte element</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Farveforløb - fra øverste via valgte (referencepunkt) til nederste element</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Farver (F/B)</translation>
    </message>
    <message>
        <source>Column count</source>
        <translation>Antal kolonner</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Antal kolonner...</translation>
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
        <translation>Antal decimaler</translation>
    </message>
    <message>
        <source>Comma separated files (*.csv);;All files (*.*)</source>
        <translation>Kommaseparerede filer (*.csv);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comment/Link</source>
        <translation>Kommentar/link</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Kommentar/note</translation>
    </message>
    <message>
        <source>CommentField</source>
        <translation>Kommentarfelt</translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Kommentarer &amp; noter</translation>
    </message>
    <message>
        <source>Comments and notes</source>
        <translation>Kommentarer og noter</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Beregning af fællesareal</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>Fællesareal beregnes på:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Confirm to save the changes to the properties?</source>
        <translation>Bekræft, at ændringerne af egenskaberne skal gemmes?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Connected levels:</source>
        <translation>Tilknyttede niveauer:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Forbindelse</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Forbindelsesegenskaber</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Forbindelse:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Tilknytninger</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Forbindelser mellem basismodellens metoder og gulv.</translation>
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
        <translation>Kontaktnavne</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Kontakt din produktsupport, og genstart programmet.</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Faneblad for kontakter synligt?</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Indhold</translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Fortsæt t&amp;egning</translation>
    </message>
    <message>
        <source>Convert From File</source>
        <translation>Konvertér fra fil</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Copy (and overwrite) doornumber</source>
        <translation>Kopiér (og overskriv) dørnummer</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Kopiér - Markeret tekst i PDF-læseren kan kopieres til udklipsholderen.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Kopiér tegning til niveau</translation>
    </message>
    <message>
        <source>Copy Methods From PlanType %1</source>
        <translation>Kopiér metoder fra plantype %1</translation>
    </message>
    <message>
        <source>Copy Object Details From Another Basismodel</source>
        <translation>Kopiér objektdetaljer fra en anden basismodel</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Kopiér objektdetaljer fra denne basismodel</translation>
    </message>
    <message>
        <source>Copy Object Details From Workplan</source>
        <translation>Kopiér objektdetaljer fra arbejdsplan</translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Kopiér plantyper</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Kopiér den valgte basismodels objektdetaljer til alle valgte basismodeller (i denne visning).</translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Kopiér den valgte arbejdsplans objektdetaljer til alle valgte arbejdsplaner (i denne visning).</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Kopiér til udklipsholder</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiér alt</translation>
    </message>
    <message>
        <source>Copy following informations</source>
        <translation>Kopiér følgende oplysninger</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Kopiér frekvenser</translation>
    </message>
    <message>
        <source>Copy info to the following plantype(s)</source>
        <translation>Kopiér info til følgende plantype(r)</translation>
    </message>
    <message>
        <source>Copy plantype info</source>
        <translation>Kopiér plantypeinfo</translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation>Kopiér valgte</translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation>Kopiér valgte frekvenser til alle andre frekvenskolonner</translation>
    </message>
    <message>
        <source>Copy selected levels id to (door)number</source>
        <translation>Kopiér valgte niveauers id til (dør)nummer</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation>Kopiér valgte tidsdata til alle andre tidskolonner</translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation>Kopiér valgte til frekvenskolonne</translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation>Kopiér valgte til tidskolonne %1</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopierer</translation>
    </message>
    <message>
        <source>Copying database, this may take several minutes.</source>
        <translation>Kopierer databasen, det kan tage flere minutter.</translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Kopiering af plantypedata vil påvirke alle kunderelaterede niveauer!&#13;
Er det korrekt?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Kopierer... (tryk Esc for at annullere)</translation>
    </message>
    <message>
        <source>Correct info on following plantype(s)</source>
        <translation>Ret info på følgende plantype(r)</translation>
    </message>
    <message>
        <source>Correct service info on corrention</source>
        <translation>Ret serviceinfo ved korrektion</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektion</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Omkostning</translation>
    </message>
    <message>
        <source>Cost details</source>
        <translation>Omkostningsdetaljer</translation>
    </message>
    <message>
        <source>Cost groups</source>
        <translation>Omkostningsgrupper</translation>
    </message>
    <message>
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Omkostning pr. time for den aktuelle kundes "omkostningsgruppe %1"</translation>
    </message>
    <message>
        <source>Cost per hour for current departments "Cost Group %1"</source>
        <translation>Omkostning pr. time for den aktuelle afdelings "omkostningsgruppe %1"</translation>
    </message>
    <message>
        <source>Cost per hour for current workplans "Cost Group %1"</source>
        <translation>Omkostning pr. time for den aktuelle arbejdsplans "omkostningsgruppe %1"</translation>
    </message>
    <message>
        <source>Cost, basis</source>
        <translation>Omkostning, basis</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Omkostning, total</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Omkostning, trim</translation>
    </message>
    <message>
        <source>Cost/hour</source>
        <translation>Omkostning/time</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation>Omkostning/runde</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Omkostning/år</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Omkostninger</translation>
    </message>
    <message>
        <source>Costs per 2 weeks</source>
        <translation>Omkostninger pr. 2 uger</translation>
    </message>
    <message>
        <source>Costs per 2 weeks_Short</source>
        <translation>Omkostninger/2 uger</translation>
    </message>
    <message>
        <source>Costs per 3 weeks</source>
        <translation>Omkostninger pr. 3 uger</translation>
    </message>
    <message>
        <source>Costs per 3 weeks_Short</source>
        <translation>Omkostninger/3 uger</translation>
    </message>
    <message>
        <source>Costs per 4 weeks</source>
        <translation>Omkostninger pr. 4 uger</translation>
    </message>
    <message>
        <source>Costs per 4 weeks_Short</source>
        <translation>Omkostninger/4 uger</translation>
    </message>
    <message>
        <source>Costs per cleaningday</source>
        <translation>Omkostninger pr. rengøringsdag</translation>
    </message>
    <message>
        <source>Costs per cleaningday_Short</source>
        <translation>Omkostninger/reng.dag</translation>
    </message>
    <message>
        <source>Costs per half year</source>
        <translation>Omkostninger pr. halvår</translation>
    </message>
    <message>
        <source>Costs per half year_Short</source>
        <translation>Omkostninger/halvår</translation>
    </message>
    <message>
        <source>Costs per month</source>
        <translation>Omkostninger pr. måned</translation>
    </message>
    <message>
        <source>Costs per month_Short</source>
        <translation>Omkostninger/måned</translation>
    </message>
    <message>
        <source>Costs per period</source>
        <translation>Omkostninger pr. periode</translation>
    </message>
    <message>
        <source>Costs per period_Short</source>
        <translation>Omkostninger/periode</translation>
    </message>
    <message>
        <source>Costs per quarter year</source>
        <translation>Omkostninger pr. kvartal</translation>
    </message>
    <message>
        <source>Costs per quarter year_Short</source>
        <translation>Omkostninger/kvartal</translation>
    </message>
    <message>
        <source>Costs per week</source>
        <translation>Omkostninger pr. uge</translation>
    </message>
    <message>
        <source>Costs per week_Short</source>
        <translation>Omkostninger/uge</translation>
    </message>
    <message>
        <source>Costs per year</source>
        <translation>Omkostninger pr. år</translation>
    </message>
    <message>
        <source>Costs per year_Short</source>
        <translation>Omkostninger/år</translation>
    </message>
    <message>
        <source>Costs, split on periods, object- and worktype</source>
        <translation>Omkostninger fordelt på perioder, objekt- og arbejdstype</translation>
    </message>
    <message>
        <source>Could not connect to web-server, while attempting to look for updates.&#13;
Please switch off automatic look for updates in system settings, if this continues on every program start.</source>
        <translation>Kunne ikke oprette forbindelse til webserveren under søgning efter opdateringer.&#13;
Slå automatisk søgning efter opdateringer fra i systemindstillingerne, hvis det sker ved hver programstart.</translation>
    </message>
    <message>
        <source>Could not connect to web-server...</source>
        <translation>Kunne ikke oprette forbindelse til webserveren...</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Count All Dublets</source>
        <translation>Tæl alle dubletter</translation>
    </message>
    <message>
        <source>Count Dublets Of Selected Unique ID</source>
        <translation>Tæl dubletter af valgt unikt ID</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation>Talt på dette punkt</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Tæller:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Opret en ny database</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Opret mappe</translation>
    </message>
    <message>
        <source>Create new Adress</source>
        <translation>Opret ny adresse</translation>
    </message>
    <message>
        <source>Create new Contact</source>
        <translation>Opret ny kontakt</translation>
    </message>
    <message>
        <source>Create new Object</source>
        <translation>Opret nyt objekt</translation>
    </message>
    <message>
        <source>Create new room</source>
        <translation>Opret nyt rum</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Opret rum med tegning ud fra det aktive DXF-lag med "lukkede polylinjer"</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Opret nyt niveau</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Oprettet:</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Oprettet: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Oprettelse af rum ud fra DXF</translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Opretter en ny mappe</translation>
    </message>
    <message>
        <source>Creating customer record from default data...</source>
        <translation>Opretter kundepost ud fra standarddata...</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterier</translation>
    </message>
    <message>
        <source>Cross cursor</source>
        <translation>Krydsmarkør</translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Cts-flowkontrol for output</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;lip</translation>
    </message>
    <message>
        <source>Curr. factor</source>
        <translation>Akt. faktor</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Nuværende</translation>
    </message>
    <message>
        <source>Current DB:</source>
        <translation>Aktuel DB:</translation>
    </message>
    <message>
        <source>Current DB: %1</source>
        <translation>Aktuel DB: %1</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Nuværende areal</translation>
    </message>
    <message>
        <source>Current basis model set:</source>
        <translation>Aktuelt basismodelsæt:</translation>
    </message>
    <message>
        <source>Current connection to digitizer:</source>
        <translation>Aktuel forbindelse til digitizer:</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Dags dato</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Aktuel placering:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Aktuelt objekt</translation>
    </message>
    <message>
        <source>Current selected customer</source>
        <translation>Aktuelt valgt kunde</translation>
    </message>
    <message>
        <source>Current selected level</source>
        <translation>Aktuelt valgt niveau</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Aktuelt sæt:</translation>
    </message>
    <message>
        <source>Current status</source>
        <translation>Aktuel status</translation>
    </message>
    <message>
        <source>Current userdatabase information:</source>
        <translation>Information om aktuel brugerdatabase:</translation>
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
        <translation>Kundekorrektionscenter</translation>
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
        <translation>Kundeindstillinger</translation>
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
[Venstreklik] Åbn mappen for at se filerne i den.&#13;
[Højreklik] Vælg mappen til kundens dokumenter.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Kundesøgning</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Kunden mangler nødvendige tilknytninger</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>Kundedatabasens informationsfil findes ikke!</translation>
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
        <translation>Kunderelateret</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Kundespecifikke ISO-kodenavne</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Kundespecifikke kontaktnavne</translation>
    </message>
    <message>
        <source>Customer related costs</source>
        <translation>Kunderelaterede omkostninger</translation>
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
        <translation>Mappe til kundens billeder/fotos.&#13;
&#13;
[Venstreklik] Åbn mappen for at se filerne i den.&#13;
[Højreklik] Vælg mappen til kundens billeder/fotos.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tilpas</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Cut not copy a file, try again.</source>
        <translation>Kunne ikke kopiere en fil, prøv igen.</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation>Klipper... (tryk Esc for at annullere)</translation>
    </message>
    <message>
        <source>D&amp;rawing</source>
        <translation>&amp;Tegning</translation>
    </message>
    <message>
        <source>D&amp;utch</source>
        <translation>&amp;Hollandsk</translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>STANDARDINDSTILLINGER</translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>SLETNING</translation>
    </message>
    <message>
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>SLETNING AF BAGGRUNDSGRAFIKFIL</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>SLETNING AF GRAFIK FOR DET MARKEREDE I HOVEDTRÆET</translation>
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
        <translation>Gør valgte niveauer mørkere, mens rasteret er slået til.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databit</translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Datareparation</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Dataforbindelse</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Dataforbindelse - vælg en kundedatabase...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Dataforbindelse - vælg en server...</translation>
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
&#13;er fra en ældre version af Kalvora.
&#13;Data opdateres til den krævede version.
&#13;
&#13;For at undgå fejl skal du sikre dig, at du har en sikkerhedskopi af disse data.
&#13;Fortsæt ikke, før du er sikker !!
&#13;
&#13;Kalvora forsøger også at lave en sikkerhedskopi,
&#13;Sikkerhedskopien placeres i
&#13;#d#
&#13;
&#13;MEN BRUG IKKE DENNE SOM DEN ENESTE SIKKERHEDSKOPI !!
&#13;Brinlow fraskriver sig ethvert ansvar for datatab
&#13;som følge af opdateringen. Du gør dette på eget ansvar!
&#13;
&#13;SØRG DERFOR FOR AT HAVE DIN EGEN SIKKERHEDSKOPI, FØR DU FORTSÆTTER !!</translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Data beregnes som m²-baserede data.</translation>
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
        <translation>Data flyttes til en anden kunde eller en anden relation.&#13;
Relationen til afdelings- og arbejdsplandata går tabt !!!&#13;
&#13;
DATA KOPIERES: For at sikre at data ikke beskadiges, kopierer vi dem i stedet for at flytte dem.&#13;
Slet de oprindelige data bagefter.&#13;
&#13;
Er du sikker på, at du vil flytte disse data&#13;
og deres tilknyttede elementer?</translation>
    </message>
    <message>
        <source>Database Dates</source>
        <translation>Databasedatoer</translation>
    </message>
    <message>
        <source>Database Object Information</source>
        <translation>Databaseobjektinformation</translation>
    </message>
    <message>
        <source>Database Options - Contacts.........</source>
        <translation>Databaseindstillinger - kontakter.........</translation>
    </message>
    <message>
        <source>Database Options - Furnish levels.........</source>
        <translation>Databaseindstillinger - møbleringsniveauer.........</translation>
    </message>
    <message>
        <source>Database Options - ISO codes.........</source>
        <translation>Databaseindstillinger - ISO-koder.........</translation>
    </message>
    <message>
        <source>Database Options - Symbol Layers.........</source>
        <translation>Databaseindstillinger - symbollag.........</translation>
    </message>
    <message>
        <source>Database Options.........</source>
        <translation>Databaseindstillinger.........</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Databasereparationsværktøj</translation>
    </message>
    <message>
        <source>Database management</source>
        <translation>Databasestyring</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Databaseindstillinger</translation>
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
        <translation>Dag(e)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dage</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Dage pr. år</translation>
    </message>
    <message>
        <source>Days per. year</source>
        <translation>Dage pr. år</translation>
    </message>
    <message>
        <source>Decimal number</source>
        <translation>Decimaltal</translation>
    </message>
    <message>
        <source>Decimal number default</source>
        <translation>Decimaltal, standard</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimaler</translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Decimeter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default &amp;Customer Options ...</source>
        <translation>Standard&amp;kundeindstillinger ...</translation>
    </message>
    <message>
        <source>Default &amp;User Options ...</source>
        <translation>Standardbr&amp;ugerindstillinger ...</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Liste over standardskrifttyper</translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Standardværdi</translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation>Standardafkrydsning(er):</translation>
    </message>
    <message>
        <source>Default object-/worktypes</source>
        <translation>Standardobjekt-/arbejdstyper</translation>
    </message>
    <message>
        <source>Default room texts</source>
        <translation>Standardtekster for rum</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Standardvalgt værdi:</translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Standardtildeling af arbejde</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Defaults for this page</source>
        <translation>Standardværdier for denne side</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Standardværdier for alle sider</translation>
    </message>
    <message>
        <source>Defined On Workplan</source>
        <translation>Defineret i arbejdsplan</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitioner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete %1 in %2 folder(s)?</source>
        <translation>Slet %1 i %2 mappe(r)?</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Slet (Del)</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Slet ALLE tegningsdata på valgte rum</translation>
    </message>
    <message>
        <source>Delete ALL found files</source>
        <translation>Slet ALLE fundne filer</translation>
    </message>
    <message>
        <source>Delete All Formsettings (Placement etc.)</source>
        <translation>Slet alle vinduesindstillinger (placering osv.)</translation>
    </message>
    <message>
        <source>Delete Drawing</source>
        <translation>Slet tegning</translation>
    </message>
    <message>
        <source>Delete Last Point</source>
        <translation>Slet sidste punkt</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Slet sektion</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Slet valgte</translation>
    </message>
    <message>
        <source>Delete Specific Note Line From Selected</source>
        <translation>Slet bestemt notelinje fra valgte</translation>
    </message>
    <message>
        <source>Delete all objects of the %1 marked levels? This cannot be undone.</source>
        <translation>Slet alle objekter på de %1 markerede niveauer? Dette kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Delete comment information</source>
        <translation>Slet kommentarinformation</translation>
    </message>
    <message>
        <source>Delete connection to picture.</source>
        <translation>Slet forbindelsen til billedet.</translation>
    </message>
    <message>
        <source>Delete current selected Adress</source>
        <translation>Slet den aktuelt valgte adresse</translation>
    </message>
    <message>
        <source>Delete current selected Contact</source>
        <translation>Slet den aktuelt valgte kontakt</translation>
    </message>
    <message>
        <source>Delete current selected object</source>
        <translation>Slet det aktuelt valgte objekt</translation>
    </message>
    <message>
        <source>Delete database(es)</source>
        <translation>Slet database(r)</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Slet fritekstinformation</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Slet ugyldige forbindelser</translation>
    </message>
    <message>
        <source>Delete last point</source>
        <translation>Sletter det sidste punkt</translation>
    </message>
    <message>
        <source>Delete lines from the selected room(s)</source>
        <translation>Slet linjer fra de valgte rum</translation>
    </message>
    <message>
        <source>Delete selected file</source>
        <translation>Slet valgt fil</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Slet ark</translation>
    </message>
    <message>
        <source>Delete specific free drawing text line from selected</source>
        <translation>Slet bestemt fri tegningstekstlinje fra valgte</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Slet tekst fra valgte rum</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Slet bruger</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>Deletes the selected levels drawing data,&#13;
even thou you are not on the drawing tabsheet.</source>
        <translation>Sletter de valgte niveauers tegningsdata,&#13;
selv om du ikke er på fanen Tegning.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Sletter</translation>
    </message>
    <message>
        <source>Deleting Marked Graphics</source>
        <translation>Sletning af markeret grafik</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Slette objekt?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Sletning af valgte</translation>
    </message>
    <message>
        <source>Dep.</source>
        <translation>Afd.</translation>
    </message>
    <message>
        <source>Dep. %1</source>
        <translation>Afd. %1</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Department %1</source>
        <translation>Afdeling %1</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Afdeling A</translation>
    </message>
    <message>
        <source>Department A ID</source>
        <translation>Afdeling A, ID</translation>
    </message>
    <message>
        <source>Department A Name</source>
        <translation>Afdeling A, navn</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Afdeling B</translation>
    </message>
    <message>
        <source>Department B ID</source>
        <translation>Afdeling B, ID</translation>
    </message>
    <message>
        <source>Department B Name</source>
        <translation>Afdeling B, navn</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Afdeling C</translation>
    </message>
    <message>
        <source>Department C ID</source>
        <translation>Afdeling C, ID</translation>
    </message>
    <message>
        <source>Department C Name</source>
        <translation>Afdeling C, navn</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Afdeling D</translation>
    </message>
    <message>
        <source>Department D ID</source>
        <translation>Afdeling D, ID</translation>
    </message>
    <message>
        <source>Department D Name</source>
        <translation>Afdeling D, navn</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Afdeling E</translation>
    </message>
    <message>
        <source>Department E ID</source>
        <translation>Afdeling E, ID</translation>
    </message>
    <message>
        <source>Department E Name</source>
        <translation>Afdeling E, navn</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Afdeling F</translation>
    </message>
    <message>
        <source>Department F ID</source>
        <translation>Afdeling F, ID</translation>
    </message>
    <message>
        <source>Department F Name</source>
        <translation>Afdeling F, navn</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Afdeling G</translation>
    </message>
    <message>
        <source>Department G ID</source>
        <translation>Afdeling G, ID</translation>
    </message>
    <message>
        <source>Department G Name</source>
        <translation>Afdeling G, navn</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Afdeling H</translation>
    </message>
    <message>
        <source>Department H ID</source>
        <translation>Afdeling H, ID</translation>
    </message>
    <message>
        <source>Department H Name</source>
        <translation>Afdeling H, navn</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Afdeling I</translation>
    </message>
    <message>
        <source>Department I ID</source>
        <translation>Afdeling I, ID</translation>
    </message>
    <message>
        <source>Department I Name</source>
        <translation>Afdeling I, navn</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Afdeling J</translation>
    </message>
    <message>
        <source>Department J ID</source>
        <translation>Afdeling J, ID</translation>
    </message>
    <message>
        <source>Department J Name</source>
        <translation>Afdeling J, navn</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Valg af afdeling</translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Indstillinger for afdelingstypenavne</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Tilføjelse af afdeling</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Afdelingstilknytning</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Afdelingsdata</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Afdelingsfaktor</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Afdelingsfaktorer</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Afdelingsprocent</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Afdelingsrelaterede omkostninger</translation>
    </message>
    <message>
        <source>Department, Type %1</source>
        <translation>Afdeling, type %1</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Afdelinger</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Afdelinger, type %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>Beskrivelsen er lig med programkoden</translation>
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
        <translation>Detailreg.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Details  [%1 Marked]</source>
        <translation>Detaljer  [%1 markeret]</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Udv.-indstillinger</translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>&amp;Udvikler</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Indstillinger for udviklere</translation>
    </message>
    <message>
        <source>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</source>
        <translation>Bemærk forskel !!
Den valgte hygiejniske rumtype afviger fra basismodellens indstilling.

Dobbeltklik for at hente indstillingerne fra basismodellen.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>Bemærk forskel !!
Frekvensen afviger fra serviceprofilens indstilling.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>Bemærk forskel !!
Programmet afviger fra serviceprofilens indstilling.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>Bemærk forskel !!
Kvalitetsprofilen afviger fra serviceprofilens indstilling.</translation>
    </message>
    <message>
        <source>Digiti&amp;zer Active / ON</source>
        <translation>Digiti&amp;zer aktiv / TIL</translation>
    </message>
    <message>
        <source>Digitizer</source>
        <translation>Digitizer</translation>
    </message>
    <message>
        <source>Digitizer Settings</source>
        <translation>Digitizerindstillinger</translation>
    </message>
    <message>
        <source>Digitizer button assigning</source>
        <translation>Tildeling af digitizerknapper</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>Digitizerprofilens ID-nummer</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Digitizerprofilens navn (dobbeltklik for at vælge en standardprofil)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizer-indstillinger</translation>
    </message>
    <message>
        <source>Dimensions (Area etc.)</source>
        <translation>Dimensioner (areal osv.)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>Mappen eller databasen findes allerede!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiver</translation>
    </message>
    <message>
        <source>Disabled, no syncronization</source>
        <translation>Deaktiveret, ingen synkronisering</translation>
    </message>
    <message>
        <source>Disables the blending on "slow" computers.</source>
        <translation>Slår toningen fra på "langsomme" computere.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Afbrudt</translation>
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
        <translation>Vis rumteksterne (til/fra)</translation>
    </message>
    <message>
        <source>Displayed time format.........</source>
        <translation>Vist tidsformat.........</translation>
    </message>
    <message>
        <source>Displayed time/costs formats</source>
        <translation>Viste formater for tid/omkostninger</translation>
    </message>
    <message>
        <source>Distribution &amp;Key ...</source>
        <translation>Fordelings&amp;nøgle ...</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division med nul</translation>
    </message>
    <message>
        <source>Do NOT copy to locked levels!</source>
        <translation>Kopiér IKKE til låste niveauer!</translation>
    </message>
    <message>
        <source>Do NOT recalculate locked levels!</source>
        <translation>Genberegn IKKE låste niveauer!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>Hent IKKE på låste niveauer!</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Tilknyt ikke automatisk nogen metoder.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Gør intet</translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Udfør std. trimarbejde</translation>
    </message>
    <message>
        <source>Do you want to apply changes to the marked rooms?</source>
        <translation>Vil du anvende ændringerne på de markerede rum?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Vil du tildele symboler til alle markerede rum?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Vil du ændre %1 markerede objekt(er) til: %2?</translation>
    </message>
    <message>
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>Vil du indlæse indstillingerne for korte og lange frekvens-&#13;
beskrivelser fra dine standardindstillinger?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Vil du genberegne areal(er) for de markerede objekt(er)?</translation>
    </message>
    <message>
        <source>Do you want to reset password for the current selected user?
&#13;The password will be %1</source>
        <translation>Vil du nulstille adgangskoden for den valgte bruger?
&#13;Adgangskoden bliver %1</translation>
    </message>
    <message>
        <source>Do you want to start operation 'Find lazy users' ?</source>
        <translation>Vil du starte handlingen 'Find inaktive brugere'?</translation>
    </message>
    <message>
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Download ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Fastgør</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Fastgør ved siden af hovedtræet</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Fastgør til venstre for tegningen</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Fastgør til højre for tegningen</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Fastgør igen</translation>
    </message>
    <message>
        <source>Don't include methods</source>
        <translation>Medtag ikke metoder</translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Genberegn ikke</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Kør ikke udvalg</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Gem ikke kategorioplysninger.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Gem ikke ændringerne.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Gem ikke objekt</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Gem ikke oplysninger om tillægstid.</translation>
    </message>
    <message>
        <source>Don't show any warning</source>
        <translation>Vis ingen advarsel</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>Vis ikke denne meddelelse igen.</translation>
    </message>
    <message>
        <source>Don't use any trim calculation on customer</source>
        <translation>Brug ingen trimberegning på kunden</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Færdig...</translation>
    </message>
    <message>
        <source>Door no</source>
        <translation>Dørnr.</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Dobbelt linje</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation>Der er fundet dubletter i NIR-risikopunktdata i inspektionen - de slettes før import!</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download NOT OK</source>
        <translation>Download IKKE OK</translation>
    </message>
    <message>
        <source>Download OK</source>
        <translation>Download OK</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Download?</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2 ...</source>
        <translation>Downloader fil %1 af %2 ...</translation>
    </message>
    <message>
        <source>Downloading file: %1...</source>
        <translation>Downloader fil: %1...</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Kladde</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>Tegn &amp;linjer</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>T&amp;egn vægge</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tegning</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Tegningsværktøjer</translation>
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
        <translation>Tegningsegenskaber</translation>
    </message>
    <message>
        <source>Drawing related text</source>
        <translation>Tekst til tegningen</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Tegning(er) findes</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Tegning/signaturforklaring</translation>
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
        <translation>Drev</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Dsr-flowkontrol for output</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr-flowkontrol for input</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afslu&amp;t</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Eksportér til E&amp;xcel ...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>FEJL! - Kolonnen er allerede brugt!</translation>
    </message>
    <message>
        <source>EXPAND ALL</source>
        <translation>UDFOLD ALLE</translation>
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
        <translation>Rediger raster</translation>
    </message>
    <message>
        <source>Edit Instructions</source>
        <translation>Redigér instruktioner</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Redigér periodeprofil </translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Rediger sektion</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation>Redigér ark</translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Rediger gitter</translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation>Redigér objektmetode</translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation>Redigér objektmetodens tid</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation>Redigér ark</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Redigér...</translation>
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
        <translation>Aktivér muligheden for at ændre "Inputtype"</translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Slå komprimering til for mindre filer (tidskrævende)</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation>Aktivér prøvetagning under inspektion af et rum ved brug af dette tillægskrav.</translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation>Aktivering</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Slutdato</translation>
    </message>
    <message>
        <source>Endcalculation</source>
        <translation>Slutberegning</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Slutberegning   (%1  %2)  [aktiv plantype]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Slutberegningsfaktor</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Der findes en slutberegningsfaktor på denne plantype,&#13;
men den er deaktiveret.&#13;
&#13;
Klik for at aktivere faktoren igen.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Der findes en slutberegningsfaktor på denne plantype.&#13;
Klik for at deaktivere faktoren.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Afsluttet</translation>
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
        <translation>Indtast navn</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Skriv søgetekst her...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Error accessing data set</source>
        <translation>Fejl ved adgang til datasættet</translation>
    </message>
    <message>
        <source>Error asigning data</source>
        <translation>Fejl ved tildeling af data</translation>
    </message>
    <message>
        <source>Error calculate departments times</source>
        <translation>Fejl ved beregning af afdelingens tider</translation>
    </message>
    <message>
        <source>Error changing Alternate SQL User-DB Name!</source>
        <translation>Fejl ved ændring af alternativt navn på SQL-brugerdatabase!</translation>
    </message>
    <message>
        <source>Error color, general errors in input/output</source>
        <translation>Fejlfarve, generelle fejl i input/output</translation>
    </message>
    <message>
        <source>Error completing job</source>
        <translation>Fejl ved afslutning af jobbet</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>Fejl ved oprettelse af mappe!</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Fejl ved nedlæggelse af alle lister</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Fejl ved søgning efter skema for stikprøveniveauer</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Fejl ved import.</translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Fejl i programinfo!!!!</translation>
    </message>
    <message>
        <source>Error in calculated length</source>
        <translation>Fejl i beregnet længde</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Fejl i målestok</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Fejl i sektion</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Fejl i valg af størrelse</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Fejl i zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation>Fejlinfo...</translation>
    </message>
    <message>
        <source>Error loading data, with message:</source>
        <translation>Fejl ved indlæsning af data, med meddelelsen:</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>Fejl ved indlæsning af listen!</translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Fejl ved læsning af tegningen med meddelelsen:</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Fejl ved genberegning af niveauer.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Fejl ved genberegning af arbejdsplaner.</translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Fejl ved lagring af tider</translation>
    </message>
    <message>
        <source>Error translating the code!</source>
        <translation>Fejl ved oversættelse af koden!</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation>Fejl ved fortrydelse!</translation>
    </message>
    <message>
        <source>Error updating Area totals</source>
        <translation>Fejl ved opdatering af arealtotaler</translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Fejl ved opdatering af rapporten %1
&#13;Fejlmeddelelse: </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>Fejl ved opdatering af systemrapporterne!
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fejl!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Fejl!!!</translation>
    </message>
    <message>
        <source>Errors Found</source>
        <translation>Fundne fejl</translation>
    </message>
    <message>
        <source>Errors Found And Corrected</source>
        <translation>Fundne og rettede fejl</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Lige</translation>
    </message>
    <message>
        <source>Even planning, all</source>
        <translation>Jævn planlægning, alle</translation>
    </message>
    <message>
        <source>Even planning, selected</source>
        <translation>Jævn planlægning, valgte</translation>
    </message>
    <message>
        <source>Every 14th day</source>
        <translation>Hver 14. dag</translation>
    </message>
    <message>
        <source>Every 2nd day</source>
        <translation>Hver 2. dag</translation>
    </message>
    <message>
        <source>Every 2nd period</source>
        <translation>Hver 2. periode</translation>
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
        <translation>Udelad arbejdsplan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Expires at:</source>
        <translation>Udløber:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Stifinder</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation>Eksportér CAD-indstillinger</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>Eksportér CAD-indstillinger...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>Eksportér CAD-indstillinger</translation>
    </message>
    <message>
        <source>Export Database Options...</source>
        <translation>Eksportér databaseindstillinger...</translation>
    </message>
    <message>
        <source>Export System Options...</source>
        <translation>Eksportér systemindstillinger...</translation>
    </message>
    <message>
        <source>Export User Options...</source>
        <translation>Eksportér brugerindstillinger...</translation>
    </message>
    <message>
        <source>Export database options</source>
        <translation>Eksportér databaseindstillinger</translation>
    </message>
    <message>
        <source>Export system options</source>
        <translation>Eksportér systemindstillinger</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportér...</translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Inspektionsresultat eksporteret som CSV</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Fremhæv</translation>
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
        <translation>F&amp;unktion</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>M.N.</translation>
    </message>
    <message>
        <source>FAILED !!!</source>
        <translation>MISLYKKEDES !!!</translation>
    </message>
    <message>
        <source>FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>FTE - Full-time Equivalent</source>
        <translation>FTE - fuldtidsækvivalent</translation>
    </message>
    <message>
        <source>FTE: Full-time equivalent</source>
        <translation>FTE: Fuldtidsækvivalent</translation>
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
        <translation>Faktor for beregnede loftobjekter.</translation>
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
        <translation>Faktor for beregnede udendørsobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Faktor for beregnet tillægstid.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Faktor for beregnede vægobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Faktor for beregnede vindueobjekter.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Faktorinfo</translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Faktoroplysninger</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Faktorer</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nøglen %1 kunne ikke oprettes</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Nøglen %1 kunne ikke slettes</translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation>Værdien '%1' kunne ikke slettes</translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation>Registreringsfilen kunne ikke gemmes</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>Data for '%1' kunne ikke angives</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsk</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fod</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>Feltet '%1' blev ikke fundet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>Filversion: </translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Filversion: %1</translation>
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
        <translation>Søg</translation>
    </message>
    <message>
        <source>Find &amp;All</source>
        <translation>Søg &amp;alle</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Søg &amp;næste</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>Find 'dovne brugere'</translation>
    </message>
    <message>
        <source>Find Customer...</source>
        <translation>Find kunde...</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Søg fø&amp;rste</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Find inaktive brugere...</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Find rum, der hører til den markerede sektion</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Find næste</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>Søg f&amp;orrige</translation>
    </message>
    <message>
        <source>Find file</source>
        <translation>Find fil</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Afsluttet</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Ret "Unikt ID"-problemer på kunde</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Fikspunkt: Sæt 1. punkt ... (på skærmen)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Fikspunkt: Sæt 2. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Flat Buttons</source>
        <translation>Flade knapper</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Byt baggrunds- og forgrundsfarverne</translation>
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
        <translation>Division med nul (flydende tal)</translation>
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
        <translation>Etagegruppe</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>Etage-ID</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>Etage-ID('er)</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Etagenavn</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Etagenavn</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Etagedel</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation>Gulvsæt</translation>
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
        <translation>Gulvforbindelse</translation>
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
        <translation>Faneblad for gulvinfo synligt?</translation>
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
        <translation>Etagenummer</translation>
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
        <translation>Gulvtype (uafhængig af plantype)</translation>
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
        <translation>Etager</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>Gulvtypens relation til rum!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Flowkontrol</translation>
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
        <translation>Mappelink</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>Mappen findes IKKE !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>Mappen findes og er OK</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappenavn</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Mappesti</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrifttype</translation>
    </message>
    <message>
        <source>Font Size Change (Planning Sums)</source>
        <translation>Skift skriftstørrelse (planlægningssummer)</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Skriftfarve</translation>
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
        <translation>For eksempel hvis en tegning slettes, og rummet slettes bagefter.</translation>
    </message>
    <message>
        <source>For period(s)</source>
        <translation>For periode(r)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Programmet skal genstartes, før ændringen får virkning</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Gennemtving ændring af "Unikt ID" på valgte niveauer</translation>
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
        <translation>Fundet: %1 &#13;
&#13;
</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ramme</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Rammefarve</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Rammetype</translation>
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
        <translation>Ledige arbejdsplanopgaver.</translation>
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
        <translation>Frekvens&amp;tabel</translation>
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
        <translation>Frekvens&amp;tabel ...</translation>
    </message>
    <message>
        <source>Frequency Model Connection</source>
        <translation>Frekvensmodelforbindelse</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation>Frekvensprofilforbindelser</translation>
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
        <translation>Frekvenstabel</translation>
    </message>
    <message>
        <source>Frequency ceiling id</source>
        <translation>Frekvens for loft, id</translation>
    </message>
    <message>
        <source>Frequency ceiling name</source>
        <translation>Frekvens for loft, navn</translation>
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
        <translation>Frekvens for udendørs, id</translation>
    </message>
    <message>
        <source>Frequency outdoor name</source>
        <translation>Frekvens for udendørs, navn</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Frekvensopdeling</translation>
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
        <translation>Frekvensprofiler for arbejdsplanens lokalt definerede objekter/metoder</translation>
    </message>
    <message>
        <source>Frequency suppl.time id</source>
        <translation>Frekvens for tillægstid, id</translation>
    </message>
    <message>
        <source>Frequency suppl.time name</source>
        <translation>Frekvens for tillægstid, navn</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Frekvenstekster</translation>
    </message>
    <message>
        <source>Frequency walls id</source>
        <translation>Frekvens for vægge, id</translation>
    </message>
    <message>
        <source>Frequency walls name</source>
        <translation>Frekvens for vægge, navn</translation>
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
        <translation>Fra basismodel:</translation>
    </message>
    <message>
        <source>From Workplan:</source>
        <translation>Fra arbejdsplan:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>Fra aktuel position</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>Fra frekvens:</translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>Fra anden bruger</translation>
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
        <translation>Fuld - 9</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Fold alt sammen</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Fuld adgang - kan redigeres</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Fuldt møbleret</translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Funktionskald</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Møblering</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Umøbleret</translation>
    </message>
    <message>
        <source>Furnish level (plantype independent)</source>
        <translation>Møbleringsniveau (uafhængig af plantype)</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation>Tid pr. møbleringsniveau</translation>
    </message>
    <message>
        <source>Furnish levels</source>
        <translation>Møbleringsniveauer</translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Fremtidig</translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Gæstetype %1</translation>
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
        <translation>Generelle indstillinger.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Hent en standard-digitizerprofil</translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Hent standardtekster</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Hent de standarddefinerede tekster.</translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Kom godt i gang (&amp;lynguide) ...</translation>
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
        <translation>Global ændring</translation>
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
        <translation>Grafikegenskaber</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grøn</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Gittertype</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Gitterstørrelse %1</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Gitre</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Gitre</translation>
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
        <translation>Grupper/markér inspektioner efter</translation>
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
        <translation>Gæst %1</translation>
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
        <translation>Har en eller flere aktive inspektioner tilknyttet.&#13;
Hvis dette er en kopi af den oprindelige database, så vælg "Nej" for at beholde inspektionsfilerne...&#13;
&#13;
Skal aktive inspektionsfiler slettes?</translation>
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
        <translation>Højde</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Højde (mm)</translation>
    </message>
    <message>
        <source>Height based</source>
        <translation>Højdebaseret</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Højdebaseret m/tid</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Hjælp   </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hjælp (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Hjælpeindeks</translation>
    </message>
    <message>
        <source>Hidden Inspection</source>
        <translation>Skjult inspektion</translation>
    </message>
    <message>
        <source>Hide Deleted Levels</source>
        <translation>Skjul slettede niveauer</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Skjul tid</translation>
    </message>
    <message>
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Skjul undertypeinfo ved udskrift af plantegning</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Tips- og informationslinje</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Helligdage</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Hjemme&amp;side ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vandret</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Hours per week</source>
        <translation>Timer pr. uge</translation>
    </message>
    <message>
        <source>How many levels should be visible</source>
        <translation>Hvor mange niveauer der skal være synlige</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>Tim - timer</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Hygiejneniveau</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
        <translation>Hygiejneniveau</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygiejneniveauer</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>Hyg. RT</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Hygiejnisk rumtype(r)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Hygiejnisk rumtype</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygiejnisk rumtype</translation>
    </message>
    <message>
        <source>Hygienic Roomtypes</source>
        <translation>Hygiejniske rumtyper</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Hygiejnisk rumtype</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>Hygiejnisk rumtype-id</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mportér ...</translation>
    </message>
    <message>
        <source>I&amp;nactivate / Activate Level</source>
        <translation>I&amp;naktivér / aktivér niveau</translation>
    </message>
    <message>
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>Af sikkerhedshensyn spørger jeg igen. Alle data går tabt, er du sikker på, at du vil slette?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>ID'et findes allerede!</translation>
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
        <translation>INSTA-800 kvalitetsniveau</translation>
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
        <translation>ISO-definitioner</translation>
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
        <translation>ISO-kode(r) findes</translation>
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
        <translation>ISO-kodenavne</translation>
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
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</source>
        <translation>Hvis toningseffekten ind/ud (fading) gør Kalvora langsommere, kan den slås fra her.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>Ikke alle ok !</translation>
    </message>
    <message>
        <source>Image Folder Link</source>
        <translation>Mappelink til billeder</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Billede(r) findes</translation>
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
        <translation>Britisk enhedssystem (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation>Importér basismodellens objektdetaljer</translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation>Importér CAD-indstillinger</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>Importér CAD-indstillinger...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>Importér CAD-indstillinger</translation>
    </message>
    <message>
        <source>Import Database Options...</source>
        <translation>Importér databaseindstillinger...</translation>
    </message>
    <message>
        <source>Import Paradox Reports</source>
        <translation>Importér Paradox-rapporter</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Importér Paradox-data...</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Importér systemdata</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Importér systemskrifttyper</translation>
    </message>
    <message>
        <source>Import System Options...</source>
        <translation>Importér systemindstillinger...</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Importér systemmønstre</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Importér systemets rumtekster</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Importér systemets sektionslayouts</translation>
    </message>
    <message>
        <source>Import User Options...</source>
        <translation>Importér brugerindstillinger...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation>Importér arbejdsplanens objektdetaljer</translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Importér databaseindstillinger</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Importér systemdata?</translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Importér systemindstillinger</translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Importér systemark...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importér...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Importerer rækker fra %1</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation>Urenheder</translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation>Urenhed %1</translation>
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
        <translation>Inaktive rum</translation>
    </message>
    <message>
        <source>Inactive level</source>
        <translation>Inaktivt niveau</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Tommer</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>Medtag 'standard'-metoder</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Medtag alle metoder</translation>
    </message>
    <message>
        <source>Include area-based timedata</source>
        <translation>Medtag arealbaserede tidsdata</translation>
    </message>
    <message>
        <source>Include area-based timedata in calculation of basismodels total time.</source>
        <translation>Medtag arealbaserede tidsdata i beregningen af basismodellens samlede tid.</translation>
    </message>
    <message>
        <source>Include methods (on create)</source>
        <translation>Medtag metoder (ved oprettelse)</translation>
    </message>
    <message>
        <source>Include object-based timedata</source>
        <translation>Medtag objektbaserede tidsdata</translation>
    </message>
    <message>
        <source>Include object-based timedata in calculation of basismodels total time.</source>
        <translation>Medtag objektbaserede tidsdata i beregningen af basismodellens samlede tid.</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation>Medtag kun rumgrupper, rum og rumdele i resultatet.</translation>
    </message>
    <message>
        <source>Include simple time-based data</source>
        <translation>Medtag simple tidsbaserede data</translation>
    </message>
    <message>
        <source>Include simple time-based data in calculation of basismodels total time.</source>
        <translation>Medtag simple tidsbaserede data i beregningen af basismodellens samlede tid.</translation>
    </message>
    <message>
        <source>Include trim-based data in calculation of basismodels total time.</source>
        <translation>Medtag trimbaserede data i beregningen af basismodellens samlede tid.</translation>
    </message>
    <message>
        <source>Include trim-based timedata</source>
        <translation>Medtag trimbaserede tidsdata</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Medtag arbejdsplan</translation>
    </message>
    <message>
        <source>Inconsistency Error !</source>
        <translation>Uoverensstemmelse !</translation>
    </message>
    <message>
        <source>Inconsistency between Password and Verification.  Please try again.</source>
        <translation>Adgangskode og bekræftelse stemmer ikke overens.  Prøv igen.</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation>Forkert objekthoved.</translation>
    </message>
    <message>
        <source>Increase/decrease with 1</source>
        <translation>Øg/mindsk med 1</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Øg/mindsk med 10</translation>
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
        <translation>Konvertering af infolister</translation>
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
        <translation>Indtast 'Dagens kode' for bruger %1:</translation>
    </message>
    <message>
        <source>Input 'Today's code':</source>
        <translation>Indtast 'Dagens kode':</translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation>Inputområde</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Inputtype</translation>
    </message>
    <message>
        <source>Input a destination</source>
        <translation>Angiv en destination</translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Angiv en direkte sti til en database</translation>
    </message>
    <message>
        <source>Input new calculated length in cm.</source>
        <translation>Indtast ny beregnet længde i cm.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Indtast ny målestok</translation>
    </message>
    <message>
        <source>Input path</source>
        <translation>Angiv sti</translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Indtast det alternative navn på SQL-brugerdatabasen:</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Inputtype</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Indsæt kolonne</translation>
    </message>
    <message>
        <source>Insert link</source>
        <translation>Indsæt kæde</translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation>Indsæt egen formel</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Indsæt resultatfelt</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Indsæt række</translation>
    </message>
    <message>
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Angiv navnet på den server, hvor Microsoft SQL Server er placeret.</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Indsætter</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Regler for indsættelse</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Indsætter... (tryk Esc for at annullere)</translation>
    </message>
    <message>
        <source>Insp.Clean.</source>
        <translation>Insp.reng.</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspicer</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspektion</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Inspektionsresultat</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Inspektionsresultat, godkendt/afvist</translation>
    </message>
    <message>
        <source>Inspection Results</source>
        <translation>Inspektionsresultater</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Inspektionsresultater, godkendt/afvist</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspektion rengøring</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Valg af inspektion</translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspektion (rengøring)</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Inspektionsfil uploadet</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspektioner</translation>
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
        <translation>Instruktion</translation>
    </message>
    <message>
        <source>Instruction list</source>
        <translation>Instruktionsliste</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Instruktioner findes</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Heltalsoverløb</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Grænseflade</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>Intern id =</translation>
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
        <translation>Ugyldigt argument til datokodning</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ugyldigt argument til tidskodning</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Ugyldig typekonvertering af klasse</translation>
    </message>
    <message>
        <source>Invalid connection</source>
        <translation>Ugyldig forbindelse</translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation>Ugyldig datatype for '%1'</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ugyldig flydende-komma-operation</translation>
    </message>
    <message>
        <source>Invalid name for a database, try another name.</source>
        <translation>Ugyldigt navn til en database, prøv et andet navn.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation>Inventarsæt</translation>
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
        <translation>Invertér markering (k&amp;un rum)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Omvendt søgning (det modsatte af søgekriterierne)</translation>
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
        <translation>Udstedt:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>Inaktivitet kan ikke tildeles gennem den valgte gittertype.&#13;
Vælg aktivitetsstatus som gittertype til denne tildeling.</translation>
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
        <translation>Fælles pgm.</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Fælles pgm.kode</translation>
    </message>
    <message>
        <source>Joint programcode</source>
        <translation>Fælles programkode</translation>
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
        <translation>Kalvora - SQL Server-logon</translation>
    </message>
    <message>
        <source>Kalvora Policy Editor</source>
        <translation>Kalvora Policy Editor</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Nøgletal</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Nøgletal:</translation>
    </message>
    <message>
        <source>Key Planning Setup</source>
        <translation>Opsætning af nøgleplanlægning</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Nøgleinfo</translation>
    </message>
    <message>
        <source>Key planning, all</source>
        <translation>Nøgleplanlægning, alle</translation>
    </message>
    <message>
        <source>Key planning, selected</source>
        <translation>Nøgleplanlægning, valgte</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>LOGIN !!!</source>
        <translation>LOGIN !!!</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>S&amp;prog</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Store ruder</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Store vinduesruder</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Senest online</translation>
    </message>
    <message>
        <source>Last changed:</source>
        <translation>Senest ændret:</translation>
    </message>
    <message>
        <source>Last changed: %1</source>
        <translation>Sidst ændret: %1</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Sidst kendte start</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>Last search:	%1 days ago</source>
        <translation>Seneste søgning:	For %1 dage siden</translation>
    </message>
    <message>
        <source>Last search:	Today</source>
        <translation>Seneste søgning:	I dag</translation>
    </message>
    <message>
        <source>Last search:	Yesterday</source>
        <translation>Seneste søgning:	I går</translation>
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
        <translation>Lag&amp;farve ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Lagets placering</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lag</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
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
        <translation>Venstre knap</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Venstrejustér</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Signaturforklaring</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Længdefejl !</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Længde: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Level &amp;Graphics Properties</source>
        <translation>Egenskaber for niveau&amp;grafik</translation>
    </message>
    <message>
        <source>Level And Tab Options.........</source>
        <translation>Niveau- og fanebladsindstillinger.........</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Niveaudata:</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Niveaugrafik</translation>
    </message>
    <message>
        <source>Level Graphics Tools</source>
        <translation>Værktøjer til niveaugrafik</translation>
    </message>
    <message>
        <source>Level Instructions...</source>
        <translation>Niveauinstruktioner...</translation>
    </message>
    <message>
        <source>Level Maintenance</source>
        <translation>Niveauvedligeholdelse</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Niveaunavne</translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Niveautype</translation>
    </message>
    <message>
        <source>Level and tab options</source>
        <translation>Niveau- og fanebladsindstillinger</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Niveaudata</translation>
    </message>
    <message>
        <source>Level factor</source>
        <translation>Niveaufaktor</translation>
    </message>
    <message>
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>Størrelsen af en del af niveaugrafikken skal være mellem 1 og 50.000 cm</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Niveauinformation</translation>
    </message>
    <message>
        <source>Level sum with IDX</source>
        <translation>Niveausum med IDX</translation>
    </message>
    <message>
        <source>Level with IDX</source>
        <translation>Niveau med IDX</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Niveautype:</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Niveauer genberegnet.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Let</translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Let - 1</translation>
    </message>
    <message>
        <source>Light inventory, light floor</source>
        <translation>Let inventar, let gulv</translation>
    </message>
    <message>
        <source>Light inventory, no floor</source>
        <translation>Let inventar, intet gulv</translation>
    </message>
    <message>
        <source>Light inventory, thorough floor</source>
        <translation>Let inventar, grundigt gulv</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrøn</translation>
    </message>
    <message>
        <source>Limited access - Readable</source>
        <translation>Begrænset adgang - kan læses</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Linkreferencer</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listeindeks uden for grænserne (%1)</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Indlæs fra fil...</translation>
    </message>
    <message>
        <source>Load option from other user...</source>
        <translation>Indlæs indstillinger fra anden bruger...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Indlæs indstillinger fra bruger</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation>Indlæs en tidligere gemt hurtigsøgeprofil.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Indlæs en tidligere gemt visningsprofil.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Indlæs søgeliste</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Indlæser</translation>
    </message>
    <message>
        <source>Loading Global data...</source>
        <translation>Indlæser globale data...</translation>
    </message>
    <message>
        <source>Loading Personnel...</source>
        <translation>Indlæser personale...</translation>
    </message>
    <message>
        <source>Loading Related Room Data...</source>
        <translation>Indlæser tilknyttede rumdata...</translation>
    </message>
    <message>
        <source>Loading Sets...</source>
        <translation>Indlæser sæt...</translation>
    </message>
    <message>
        <source>Loading default room texts</source>
        <translation>Indlæser standardrumtekster</translation>
    </message>
    <message>
        <source>Loading finish...</source>
        <translation>Indlæsning færdig...</translation>
    </message>
    <message>
        <source>Loading users frequency texts...</source>
        <translation>Indlæser brugerens frekvenstekster...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Indlæser:</translation>
    </message>
    <message>
        <source>Local Defined</source>
        <translation>Lokalt defineret</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Lokal frekvens</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Lokationer (kunder)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Lås / lås op for skift af godkendelsestype</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Lås alle omkostninger til den aktuelle værdi (opdater ikke automatisk)</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Lås/lås grafik op</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation>Låst grafik</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Loginfo</translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Log på ZVR Cloud</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Logon:</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>Lang id</translation>
    </message>
    <message>
        <source>Look for updates every</source>
        <translation>Søg efter opdateringer hver</translation>
    </message>
    <message>
        <source>Look for updates without asking first.</source>
        <translation>Søg efter opdateringer uden at spørge først.</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Nederst til højre</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskine</translation>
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
        <translation>Hoveddata  [%1 markeret]</translation>
    </message>
    <message>
        <source>Mainly use</source>
        <translation>Primær anvendelse</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Vedligeholdelse</translation>
    </message>
    <message>
        <source>Maintenance Runtime Settings</source>
        <translation>Vedligeholdelse af kørselsindstillinger</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Fabrikat</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>Lav PDF</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>Lav PDF (udskrivbar dokumentfil) af tegninger</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Lav en kopi af filen, og læg den i kundens databasemappe.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Lav rum ud fra DXF</translation>
    </message>
    <message>
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Gør rum gennemsigtige (til/fra)&#13;
Denne funktion er især nyttig, når du arbejder med niveaugrafik.</translation>
    </message>
    <message>
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>Kopierer filerne i #s# til #d# og opdaterer den valgte database...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Manuel indtastning</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Vælg kundedatabase manuelt...</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Redigér filnavnet manuelt, før PDF'en dannes</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Manuelt indtastede tidsdata for et eller flere møbleringsniveauer.</translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Vælg en brugerdatabase manuelt</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mærke</translation>
    </message>
    <message>
        <source>Mark as result field...</source>
        <translation>Markér som resultatfelt...</translation>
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
        <translation>Forskel på store og små bogstaver</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Material...</source>
        <translation>Materiale...</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialer</translation>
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
        <translation>Mål længde (lineal)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Måleenhed:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mellem</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Hukommelsesforbrug</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelelse</translation>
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
        <translation>Metode og placering af synkroniseringsdata</translation>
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
        <translation>Metoder, hovedrengøring</translation>
    </message>
    <message>
        <source>Methods, Spring cleaning</source>
        <translation>Metoder, hovedrengøring</translation>
    </message>
    <message>
        <source>Methods, period %1</source>
        <translation>Metoder, periode %1</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Metrisk enhedssystem (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Mikrotommer</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mil (tusindedele tomme)</translation>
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
        <translation>Minimum til maksimum (bogstaver eller tal)</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation>Minimum til maksimum (procent eller værdier)</translation>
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
        <translation>Manglende autoincrement-indeks (repareret)</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Unchangeable)</source>
        <translation>Manglende autoincrement-indeks (kan ikke ændres)</translation>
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
        <translation>Model</translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Modeldata:</translation>
    </message>
    <message>
        <source>Model data</source>
        <translation>Modeldata</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ændr</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Redigér - Filen kan ændres i software, der kan skrive PDF.</translation>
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
        <translation>Mere end én basismodel er valgt som modtager af den valgte hygiejniske rumtype.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation>Mere end én basismodel er valgt som modtager af den valgte NIR-profil.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation>Mere end én basismodel er valgt som modtager af den valgte rumgruppe.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged basismodel.</source>
        <translation>Mere end ét rum er valgt som modtager af den trukne basismodel.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged department.</source>
        <translation>Mere end ét rum er valgt som modtager af den trukne afdeling.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged quality profile.</source>
        <translation>Mere end ét rum er valgt som modtager af den trukne kvalitetsprofil.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged serviceprofile.</source>
        <translation>Mere end ét rum er valgt som modtager af den trukne serviceprofil.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged workplan.</source>
        <translation>Mere end ét rum er valgt som modtager af den trukne arbejdsplan.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mere...</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Musen over</translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>Flyt D&amp;XF-grafik</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Move To &amp;Back</source>
        <translation>Flyt &amp;bagerst</translation>
    </message>
    <message>
        <source>Move To &amp;Front</source>
        <translation>Flyt &amp;forrest</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Flyt bag tegningen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Flyt foran tegningen</translation>
    </message>
    <message>
        <source>Move selected graphics behind other graphics</source>
        <translation>Flyt valgt grafik bag anden grafik</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Flyt valgt grafik foran anden grafik</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Moving (copying) room(s) etc.</source>
        <translation>Flytning (kopiering) af rum m.m.</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Flytning af objekt(er)</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation>Flervalg</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej til alle</translation>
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
        <translation>NIR-hygiejneprofil</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile(s)</source>
        <translation>NIR-hygiejneprofil(er)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR-hygiejneprofiler</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>NIR-hygiejneprofiler og rumstatusinfo</translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>NIR-urenheder</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation>NIR-urenhed</translation>
    </message>
    <message>
        <source>NIR Primary Profile</source>
        <translation>NIR primær profil</translation>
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
        <translation>NIR-rumstatusinformation</translation>
    </message>
    <message>
        <source>NIR Secondary Profile</source>
        <translation>NIR sekundær profil</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>NIR tertiær profil</translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>NIR-hygiejneprofil</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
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
        <translation>Navne</translation>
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
        <translation>Nye data importeret</translation>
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
        <translation>Ny sektion</translation>
    </message>
    <message>
        <source>New Sub</source>
        <translation>Ny under</translation>
    </message>
    <message>
        <source>New User-db</source>
        <translation>Ny brugerdatabase</translation>
    </message>
    <message>
        <source>New area</source>
        <translation>Nyt areal</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>Den nye beregnede længde skal være mellem 10 og 10000 cm.</translation>
    </message>
    <message>
        <source>New start</source>
        <translation>Ny start</translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Oplysninger om ny bruger</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Ny...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Næste %1</translation>
    </message>
    <message>
        <source>Next group</source>
        <translation>Næste gruppe</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Næste niveau</translation>
    </message>
    <message>
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Næste niveau    [SHIFT+] Tidligere valgt element på næste niveau  (%1)</translation>
    </message>
    <message>
        <source>Next search:	%1</source>
        <translation>Næste søgning:	%1</translation>
    </message>
    <message>
        <source>Next search:	At next pgm.start</source>
        <translation>Næste søgning:	Ved næste programstart</translation>
    </message>
    <message>
        <source>Next search:	Never</source>
        <translation>Næste søgning:	Aldrig</translation>
    </message>
    <message>
        <source>Next search:	Tomorrow</source>
        <translation>Næste søgning:	I morgen</translation>
    </message>
    <message>
        <source>Next visible item</source>
        <translation>Næste synlige element</translation>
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
        <translation>Nej</translation>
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
        <translation>Ingen billeder</translation>
    </message>
    <message>
        <source>No acces to %1</source>
        <translation>Ingen adgang til %1</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Ingen adgang</translation>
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
        <translation>Ingen forbindelse...</translation>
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
        <translation>Ingen inspektion</translation>
    </message>
    <message>
        <source>No inventory, light floor</source>
        <translation>Intet inventar, let gulv</translation>
    </message>
    <message>
        <source>No inventory, no floor</source>
        <translation>Intet inventar, intet gulv</translation>
    </message>
    <message>
        <source>No inventory, thorough floor</source>
        <translation>Intet inventar, grundigt gulv</translation>
    </message>
    <message>
        <source>No lazy user(s) were found</source>
        <translation>Der blev ikke fundet inaktive brugere</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>Ingen ny programopdatering tilgængelig!</translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Ingen plantype</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Ingen genberegning</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Der kunne ikke laves rum: vælg i træet det niveau, rummene skal ligge under.</translation>
    </message>
    <message>
        <source>No valid usersetting-file.</source>
        <translation>Ingen gyldig brugerindstillingsfil.</translation>
    </message>
    <message>
        <source>No work</source>
        <translation>Intet arbejde</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>No. of decimals</source>
        <translation>Antal decimaler</translation>
    </message>
    <message>
        <source>No. of invisible lines</source>
        <translation>Antal usynlige linjer</translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>Antal vinduer</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Ikke-specifik tekstinfo</translation>
    </message>
    <message>
        <source>Non-Grouped Rooms</source>
        <translation>Ikke-grupperede rum</translation>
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
        <translation>Normalt møbleret</translation>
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
        <translation>Normale ruder</translation>
    </message>
    <message>
        <source>Normal size windowspanes</source>
        <translation>Normale vinduesruder</translation>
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
        <translation>Findes ikke</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>Ikke inspiceret</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Ikke startet</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>Ikke startet, annulleret</translation>
    </message>
    <message>
        <source>Not a cell: %1</source>
        <translation>Ikke en celle: %1</translation>
    </message>
    <message>
        <source>Not all commands were succesfully accomplised.</source>
        <translation>Ikke alle kommandoer blev udført.</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Ikke talt på dette punkt</translation>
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
        <translation>Ikke implementeret!</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Findes ikke</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Ikke afrundet</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Ikke vist</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note &amp; Log Options.........</source>
        <translation>Note &amp; log-indstillinger.........</translation>
    </message>
    <message>
        <source>Note &amp; Log options</source>
        <translation>Note &amp; log-indstillinger</translation>
    </message>
    <message>
        <source>NoteField</source>
        <translation>Notefelt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Faneblad for noter synligt?</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Intet</translation>
    </message>
    <message>
        <source>Num and Caps lock's current status</source>
        <translation>Num Lock og Caps Lock aktuel status</translation>
    </message>
    <message>
        <source>Num lock: ON</source>
        <translation>Num Lock: TIL</translation>
    </message>
    <message>
        <source>Num/Caps: OFF</source>
        <translation>Num/Caps: FRA</translation>
    </message>
    <message>
        <source>Num/Caps: ON</source>
        <translation>Num/Caps: TIL</translation>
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
        <translation>FRA</translation>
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
        <translation>TIL</translation>
    </message>
    <message>
        <source>OUTDOOR</source>
        <translation>UDENDØRS</translation>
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
        <translation>Objektsæt</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation>Objektet kunne ikke indsættes her!</translation>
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
        <translation>Objektsæt</translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation>Objektsæt</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Objekttype</translation>
    </message>
    <message>
        <source>Object-/worktype</source>
        <translation>Objekt-/arbejdstype</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Objekt-/arbejdstype:</translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Objektbaseret datavisning.</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>Objekttype-id mellem objekter og objektsæt.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekter</translation>
    </message>
    <message>
        <source>Objectsets</source>
        <translation>Objektsæt</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ulige</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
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
        <translation>Til</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>Ved oprettelse af kunde foreslås dataforbindelser</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Én ad gangen (ikke samtidig)</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>En eller flere plantyper har fået tilføjet korrektionsfaktorer fra slutberegningen.&#13;
Derfor giver denne beregning ingen brugbare data om tid og omkostning.&#13;
Du kan stadig starte genberegningen ved at trykke på [START]-knappen igen,&#13;
men vær opmærksom på, at resultatet kan variere.&#13;
&#13;
Tryk på [START]-knappen igen for at starte genberegningen.</translation>
    </message>
    <message>
        <source>One or more programcodes is incorrect.&#13;
Please correct before you can save data.&#13;
&#13;
This could be caused due to earlier changed periodconnection&#13;
on the customers.</source>
        <translation>En eller flere programkoder er forkerte.&#13;
Ret dem, før du kan gemme data.&#13;
&#13;
Dette kan skyldes en tidligere ændret periodetilknytning&#13;
på kunderne.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Onlineopdatering</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Kun med tid</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Åbn grafikfil</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Open selected database</source>
        <translation>Åbn valgte database</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Åbner database</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Åbner vinduet Vis udskrift</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>Handlingen 'Find inaktive brugere' blev afbrudt.</translation>
    </message>
    <message>
        <source>Operation falure</source>
        <translation>Handlingen mislykkedes</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation>Handlingen er ikke tilladt på en sorteret liste</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Opgaver med daglige frekvenser udføres i disse perioder</translation>
    </message>
    <message>
        <source>Oprettet</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>Optio&amp;ns ...</source>
        <translation>Indstilli&amp;nger ...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Ord.days / Holidays / Total weeks</source>
        <translation>Alm. dage / helligdage / uger i alt</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Almindelige</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Organisations-ID:</translation>
    </message>
    <message>
        <source>Orig.</source>
        <translation>Oprind.</translation>
    </message>
    <message>
        <source>Originally based on time</source>
        <translation>Oprindeligt baseret på tid</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Andre metoder</translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Andre indstillinger.........</translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Andre parametre</translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Anden målestok</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Andet arb.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Andet arb.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Andet arb.3</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Anden farve....</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Andre tilknytningsfaktorer</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Andre kunders indstillinger</translation>
    </message>
    <message>
        <source>Other filepath information:</source>
        <translation>Andre filstioplysninger:</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Andre funktioner</translation>
    </message>
    <message>
        <source>Other limitations</source>
        <translation>Andre begrænsninger</translation>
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
        <translation>Andet arbejde, t.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Andet arbejde, t.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Andet arbejde, t.3</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Andet arbejde, type 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Andet arbejde, type 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Andet arbejde, type 3</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ude</translation>
    </message>
    <message>
        <source>Out.</source>
        <translation>Ude</translation>
    </message>
    <message>
        <source>Outd.</source>
        <translation>Ude</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Udendørs</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation>Udendørssæt</translation>
    </message>
    <message>
        <source>Outdoor Work</source>
        <translation>Udendørsarbejde</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Udendørs elementtyper &amp; metoder</translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>Udendørs-id</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Udendørsmetode</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Udendørsnavn</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Udendørsarbejde</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Udendørs</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation>Udenfor (ikke mellem)</translation>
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
        <translation>Egen tid/omkostninger</translation>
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
        <translation>UDSKRIV SKÆRM: %1</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pak</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Pak databasetabeller og fjern gamle indeks</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>Pak den markerede database</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Pakker tabeller og opdaterer indeks</translation>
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
        <translation>Sideopsætning...</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation>Rude(L)</translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation>Rude(M)</translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation>Rude(S)</translation>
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
        <translation>Parametertekster og standardværdier</translation>
    </message>
    <message>
        <source>Parameter texts and values</source>
        <translation>Parametertekster og -værdier</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Delvis tildelt arbejdsplaner.</translation>
    </message>
    <message>
        <source>Partly free workplan tasks.</source>
        <translation>Delvist ledige arbejdsplanopgaver.</translation>
    </message>
    <message>
        <source>Partly planned tasks.</source>
        <translation>Delvist planlagte opgaver.</translation>
    </message>
    <message>
        <source>Partly selected tasks.</source>
        <translation>Delvist valgte opgaver.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Password Error !</source>
        <translation>Adgangskodefejl !</translation>
    </message>
    <message>
        <source>Password should have a minimum length of %1 characters.  Please try again.</source>
        <translation>Adgangskoden skal være mindst %1 tegn lang.  Prøv igen.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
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
        <translation>Mønsteret kan ikke ændres!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Mønsteregenskab</translation>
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
        <translation>Sæt synkronisering på pause</translation>
    </message>
    <message>
        <source>Per.1,2+Spring</source>
        <translation>Per.1,2+hovedr.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Omkreds</translation>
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
        <translation>Periode - dage</translation>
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
        <translation>Periode 1, gennemsnitlig daglig omkostning, basis</translation>
    </message>
    <message>
        <source>Period 1 average daily cost total</source>
        <translation>Periode 1, gennemsnitlig daglig omkostning, i alt</translation>
    </message>
    <message>
        <source>Period 1 average daily cost trim</source>
        <translation>Periode 1, gennemsnitlig daglig omkostning, trim</translation>
    </message>
    <message>
        <source>Period 1 average daily time basis</source>
        <translation>Periode 1, gennemsnitlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Period 1 average daily time total</source>
        <translation>Periode 1, gennemsnitlig daglig tid, i alt</translation>
    </message>
    <message>
        <source>Period 1 average daily time trim</source>
        <translation>Periode 1, gennemsnitlig daglig tid, trim</translation>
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
        <translation>Periode 2, gennemsnitlig daglig omkostning, basis</translation>
    </message>
    <message>
        <source>Period 2 average daily cost total</source>
        <translation>Periode 2, gennemsnitlig daglig omkostning, i alt</translation>
    </message>
    <message>
        <source>Period 2 average daily cost trim</source>
        <translation>Periode 2, gennemsnitlig daglig omkostning, trim</translation>
    </message>
    <message>
        <source>Period 2 average daily time basis</source>
        <translation>Periode 2, gennemsnitlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Period 2 average daily time total</source>
        <translation>Periode 2, gennemsnitlig daglig tid, i alt</translation>
    </message>
    <message>
        <source>Period 2 average daily time trim</source>
        <translation>Periode 2, gennemsnitlig daglig tid, trim</translation>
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
        <translation>Periode 3, gennemsnitlig daglig omkostning, basis</translation>
    </message>
    <message>
        <source>Period 3 average daily cost total</source>
        <translation>Periode 3, gennemsnitlig daglig omkostning, i alt</translation>
    </message>
    <message>
        <source>Period 3 average daily cost trim</source>
        <translation>Periode 3, gennemsnitlig daglig omkostning, trim</translation>
    </message>
    <message>
        <source>Period 3 average daily time basis</source>
        <translation>Periode 3, gennemsnitlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Period 3 average daily time total</source>
        <translation>Periode 3, gennemsnitlig daglig tid, i alt</translation>
    </message>
    <message>
        <source>Period 3 average daily time trim</source>
        <translation>Periode 3, gennemsnitlig daglig tid, trim</translation>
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
        <translation>Gyldighedsperiode</translation>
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
        <translation>Periodedefinition</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Periodefaktor</translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Periodelængde</translation>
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
        <translation>Periodisk arbejde 1</translation>
    </message>
    <message>
        <source>Periodic 1 average daily cost</source>
        <translation>Periodisk 1, gennemsnitlig daglig omkostning</translation>
    </message>
    <message>
        <source>Periodic 1 average daily time</source>
        <translation>Periodisk 1, gennemsnitlig daglig tid</translation>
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
        <translation>Periodisk 1, 2 &amp;&amp; hovedrengøring</translation>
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
        <translation>Periodisk arbejde 2</translation>
    </message>
    <message>
        <source>Periodic 2 average daily cost</source>
        <translation>Periodisk 2, gennemsnitlig daglig omkostning</translation>
    </message>
    <message>
        <source>Periodic 2 average daily time</source>
        <translation>Periodisk 2, gennemsnitlig daglig tid</translation>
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
        <translation>Periodisk rengøring 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Periodisk rengøring 2</translation>
    </message>
    <message>
        <source>Periodic Method %1</source>
        <translation>Periodisk metode %1</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Periodiske runder og hovedrengøringsrunder pr. år</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning work</source>
        <translation>Periodisk arbejde og hovedrengøring</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periodisk/hovedrengøring</translation>
    </message>
    <message>
        <source>Periodic/Spring Cleaning</source>
        <translation>Periodisk/hovedrengøring</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Periodisk/hovedrengøring</translation>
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
        <translation>Tilladelser</translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>Pers. %-tillæg</translation>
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
        <translation>Personer (f.eks. elever, arbejdspladser)</translation>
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
        <translation>Fysisk hukommelse til rådighed for Windows:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Fysisk hukommelse:</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Fysiske egenskaber</translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Piktogram</translation>
    </message>
    <message>
        <source>Pictogram colors</source>
        <translation>Piktogramfarver</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Pl.</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Placed first (before grouped rooms)</source>
        <translation>Placeret først (før grupperede rum)</translation>
    </message>
    <message>
        <source>Placed last (after grouped rooms)</source>
        <translation>Placeret sidst (efter grupperede rum)</translation>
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
        <translation>Plantypenavne</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Plantyper</translation>
    </message>
    <message>
        <source>Planned tasks.</source>
        <translation>Planlagte opgaver.</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planlægning</translation>
    </message>
    <message>
        <source>Planning Symbols</source>
        <translation>Planlægningssymboler</translation>
    </message>
    <message>
        <source>Planning Symbols.........</source>
        <translation>Planlægningssymboler.........</translation>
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
        <translation>Platformsinfo:</translation>
    </message>
    <message>
        <source>Please Enter And Verify Password</source>
        <translation>Angiv og bekræft adgangskoden</translation>
    </message>
    <message>
        <source>Please Enter Current Password</source>
        <translation>Angiv den nuværende adgangskode</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Vær opmærksom på, at disse indstillinger sættes tilbage til deres&#13;
oprindelige tilstand ved programstart.</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Bemærk, at du har valgt kunder, der bruger forskellige basissæt, og da de fleste søgeelementer (basismodeller, serviceprofiler osv.) bruger id som kriterium, kan de komme i konflikt med hinanden!</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Indtast ID og adgangskode.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Indtast den "virkelige" størrelse af en del af niveaugrafikken,&#13;
og udpeg den derefter på skærmen (venstre/højre eller top/bund)</translation>
    </message>
    <message>
        <source>Please enter the free text stringpart you want to DELETE from all the selected levels:</source>
        <translation>Indtast den del af friteksten, du vil SLETTE fra alle de valgte niveauer:</translation>
    </message>
    <message>
        <source>Please enter the free text you want to add to all the selected levels:</source>
        <translation>Indtast den fritekst, du vil tilføje til alle de valgte niveauer:</translation>
    </message>
    <message>
        <source>Please enter the note stringpart you want to DELETE from all the selected levels:</source>
        <translation>Indtast den del af noten, du vil SLETTE fra alle de valgte niveauer:</translation>
    </message>
    <message>
        <source>Please enter the note you want to add to all the selected levels:</source>
        <translation>Indtast den note, du vil tilføje til alle de valgte niveauer:</translation>
    </message>
    <message>
        <source>Please input the direct path for a database:</source>
        <translation>Angiv den direkte sti til en database:</translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Bemærk, at en eller flere af de valgte kunder har en eller flere aktive slutberegningsfaktorer.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Bemærk, at den valgte kunde har en eller flere aktive slutberegningsfaktorer.   Klik her for at åbne "Slutberegning".</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Bemærk, at disse ændringer er globale og påvirker andre arbejdsplaner, rum, basismodeller og de data, der bruger dem...</translation>
    </message>
    <message>
        <source>Please press the "Repair" button to repair the selected database with your selected options.</source>
        <translation>Tryk på knappen "Reparér" for at reparere den valgte database med de valgte indstillinger.</translation>
    </message>
    <message>
        <source>Please read the result of the repair in this log</source>
        <translation>Læs resultatet af reparationen i denne log</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Reducer antallet for at kunne vælge yderligere oplysninger.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Vælg en gyldig databasesti.</translation>
    </message>
    <message>
        <source>Please select either a user database or a customer database.</source>
        <translation>Vælg enten en brugerdatabase eller en kundedatabase.</translation>
    </message>
    <message>
        <source>Please select one or more options, that should be checked/corrected during the repair of the customer database.</source>
        <translation>Vælg en eller flere indstillinger, der skal kontrolleres/rettes under reparationen af kundedatabasen.</translation>
    </message>
    <message>
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Vent venligst, mens data
indlæses og udfoldes.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vent venligst...</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Vent venligst... tæller...</translation>
    </message>
    <message>
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Peg på en række med musen, og tryk på den pukknap, der skal udføre den.</translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>Politikeditor</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Placering:</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Symbolernes placering, når de tildeles rum.</translation>
    </message>
    <message>
        <source>Post Adress</source>
        <translation>Postadresse</translation>
    </message>
    <message>
        <source>Pr&amp;int Sections</source>
        <translation>&amp;Udskriftssektioner</translation>
    </message>
    <message>
        <source>Prepare for update import (Workstate: "Unknown")</source>
        <translation>Forbered til opdateringsimport (arbejdsstatus: "Ukendt")</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation>Forbereder data...    Vent venligst....</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Findes</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Præsentation</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Tryk Ctrl+%1 for at slå objektet til eller fra</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Tryk Ctrl+1 for at slå objektet til eller fra</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Tryk Ctrl+2 for at slå objektet til eller fra</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Tryk Ctrl+3 for at slå objektet til eller fra</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Tryk Ctrl+4 for at slå objektet til eller fra</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Tryk Ctrl+5 for at slå objektet til eller fra</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Tryk Ctrl+6 for at slå objektet til eller fra</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Tryk Ctrl+7 for at slå objektet til eller fra</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Tryk Ctrl+8 for at slå objektet til eller fra</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vis udskrift</translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Vis eksempel på basissæt</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vis udskrift...</translation>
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
        <translation>Forrige niveau</translation>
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
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>Udskriv &amp;bulk/flere valgte til PDF ...</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Udskriv ...</translation>
    </message>
    <message>
        <source>Print Basis set</source>
        <translation>Udskriv basissæt</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Vis u&amp;dskrift ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Udskriv sektion (til PDF)</translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Udskriv valgte listeelementer til hver sin PDF-fil</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Udskriv...</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Udskrivbar - PDF-filen kan udskrives.</translation>
    </message>
    <message>
        <source>Printed Before Inspection</source>
        <translation>Udskrevet før inspektion</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Inspektionsresultat udskrevet</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Udskrevet med Kalvora, ver. # fra Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Printeropsætning</translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Udskriver tegninger</translation>
    </message>
    <message>
        <source>Prioritized code, actual period</source>
        <translation>Prioriteret kode, aktuel periode</translation>
    </message>
    <message>
        <source>Prioritized code, period 1</source>
        <translation>Prioriteret kode, periode 1</translation>
    </message>
    <message>
        <source>Prioritized code, period 2</source>
        <translation>Prioriteret kode, periode 2</translation>
    </message>
    <message>
        <source>Prioritized code, period 3</source>
        <translation>Prioriteret kode, periode 3</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Prioritering af opgave(r)</translation>
    </message>
    <message>
        <source>Priority 1 Task</source>
        <translation>Prioritet 1-opgave</translation>
    </message>
    <message>
        <source>Priority 2 Task</source>
        <translation>Prioritet 2-opgave</translation>
    </message>
    <message>
        <source>Priority 3 Task</source>
        <translation>Prioritet 3-opgave</translation>
    </message>
    <message>
        <source>Problemdomain Translate File</source>
        <translation>Oversættelsesfil for problemdomænet</translation>
    </message>
    <message>
        <source>Problems with the current selected database path.</source>
        <translation>Problemer med den aktuelt valgte databasesti.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.gns.</translation>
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
        <translation>Produktionsareal</translation>
    </message>
    <message>
        <source>Production, #/hour</source>
        <translation>Produktion, #/time</translation>
    </message>
    <message>
        <source>Production, #/hour (average daily)</source>
        <translation>Produktion, #/time (gennemsnitlig dagligt)</translation>
    </message>
    <message>
        <source>Production, area/hour</source>
        <translation>Produktion, areal/time</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Produktion, areal/time (gennemsnit pr. dag)</translation>
    </message>
    <message>
        <source>Production, m²/hour</source>
        <translation>Produktion, m²/time</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Produktion, m²/time (gennemsnit pr. dag)</translation>
    </message>
    <message>
        <source>Prof.</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionel</translation>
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
        <translation>Program 1, prioriteret</translation>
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
        <translation>Program 2, prioriteret</translation>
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
        <translation>Program 3, prioriteret</translation>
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
        <translation>Programnøgle</translation>
    </message>
    <message>
        <source>Program key - Period length: %1</source>
        <translation>Programnøgle - periodelængde: %1</translation>
    </message>
    <message>
        <source>Program location:</source>
        <translation>Programplacering:</translation>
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
        <translation>Der er en programopdatering.&#13;
&#13;
Opdater nu?</translation>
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
        <translation>Forløb</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Egenskaber...</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>Egenskabsla&amp;yout ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Egenskabslayout</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>Egenskabslayoutet er for stort</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Egenskabsliste</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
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
        <translation>Kvalitetsinspektion:</translation>
    </message>
    <message>
        <source>Quality Level</source>
        <translation>Kvalitetsniveau</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Kvalitetsprofilforbindelse</translation>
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
        <translation>Kvalitetsinspektion</translation>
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
        <translation>Kvalitetsprofilforbindelse</translation>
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
        <translation>Spørgsmål</translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Hurtig adgang (gemt)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>NULSTILLING AF TEKSTANKER</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>OMVENDT - accept ligger uden for det valgte område</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Tilfældig</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Tilfældig - på alle</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Tilfældig - på valgte</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Tilfældig - på ikke-tildelte</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Læse</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Læs til fil</translation>
    </message>
    <message>
        <source>Read about the new feautres on Brinlow's homepage.&#13;
These information will be updated frequently.</source>
        <translation>Læs om de nye funktioner på Brinlows hjemmeside.&#13;
Disse oplysninger opdateres løbende.</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Læse/skrive</translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Indlæser ... %1</translation>
    </message>
    <message>
        <source>Rebuild was not successful.</source>
        <translation>Genopbygningen mislykkedes.</translation>
    </message>
    <message>
        <source>Rebuild was successful.</source>
        <translation>Genopbygningen lykkedes.</translation>
    </message>
    <message>
        <source>Rebuild:</source>
        <translation>Genopbygning:</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Genopbygger</translation>
    </message>
    <message>
        <source>Rec ID      :%1&#13;
&#13;
User ID     :%2&#13;
Level       :%3</source>
        <translation>Post-ID     :%1&#13;
&#13;
Bruger-ID   :%2&#13;
Niveau      :%3</translation>
    </message>
    <message>
        <source>Rec&amp;alculate Basis Models ...</source>
        <translation>&amp;Genberegn basismodeller ...</translation>
    </message>
    <message>
        <source>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</source>
        <translation>Genberegn/kalibrer flere gange for at opnå en præcis beregning og behold de aktuelle værdier på låste niveauer.</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Genberegn</translation>
    </message>
    <message>
        <source>Recalculate   (%1  %2)</source>
        <translation>Genberegn   (%1  %2)</translation>
    </message>
    <message>
        <source>Recalculate (%1 Customers)</source>
        <translation>Genberegn (%1 kunder)</translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Genberegn aktuelt &amp;niveau ...</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in all basissets.</source>
        <translation>Genberegn alle basismodeller i alle basissæt.</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in basisset.</source>
        <translation>Genberegn alle basismodeller i basissættet.</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Genberegn areal ud fra tegningsdata på valgte rum</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Genberegn kunde %1/%2</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Genberegn kunde %1/%2 - SPRUNGET OVER (ingen plantype valgt)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Genberegn fra CAD</translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Genberegn niveau ved tildeling/fjernelse</translation>
    </message>
    <message>
        <source>Recalculate the selected basismodels.</source>
        <translation>Genberegn de valgte basismodeller.</translation>
    </message>
    <message>
        <source>Recalculating</source>
        <translation>Genberegner</translation>
    </message>
    <message>
        <source>Recalculating 	%1: %2</source>
        <translation>Genberegner 	%1: %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>Genberegner %1: %2</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Genberegningsfunktionalitet</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Genberegningsløkke afsluttet (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Forløb af genberegning</translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Hent basismodelinfo igen</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Hent gulvmetoder igen</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Hent serviceprofilinfo igen</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Hent standard</translation>
    </message>
    <message>
        <source>Recall following informations</source>
        <translation>Hent følgende oplysninger</translation>
    </message>
    <message>
        <source>Recall will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Hentning vil påvirke alle kunderelaterede niveauer!&#13;
Er det korrekt?</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Seneste/aktuelle</translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Senest valgte kundedatabaser</translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Modtag</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Reduceret</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Genindlæs</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Opdateringsinterval</translation>
    </message>
    <message>
        <source>Refresh Interval (0: Info are NOT send to other users)</source>
        <translation>Opdateringsinterval (0: Info sendes IKKE til andre brugere)</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Opdater data</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Opdater gitterlisten og data</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Opdater tegningen</translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Opdaterings-/handlingslinje. Slå til/fra ved at klikke på den eller skift indstillingerne i brugerindstillingerne.</translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Vedrørende</translation>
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
        <translation>Genindsæt den oprindeligt slutberegnede tid til en ny genberegning.</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation>Afvis rum</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Afvist</translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation>Afvisningsområde</translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation>Afvisningsbetingelser:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Genindlæs</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Genindlæs data</translation>
    </message>
    <message>
        <source>Reload default values for this option-sheet.</source>
        <translation>Genindlæs standardværdierne for dette indstillingsark.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Genindlæs lønrelaterede omkostninger på ulåste omkostningsværdier.</translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Bliv i oprettelsestilstand indtil escape/annuller...</translation>
    </message>
    <message>
        <source>Remain.</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Remark 1</source>
        <translation>Bemærkning 1</translation>
    </message>
    <message>
        <source>Remark 2</source>
        <translation>Bemærkning 2</translation>
    </message>
    <message>
        <source>Remarks/Comments</source>
        <translation>Bemærkninger/kommentarer</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Husk adgangskode</translation>
    </message>
    <message>
        <source>Remote Guest</source>
        <translation>Fjerngæst</translation>
    </message>
    <message>
        <source>Remote Guest ???</source>
        <translation>Fjerngæst ???</translation>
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
        <translation>Fjern objektdubletter fra valgte basismodel(ler)</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Fjern dubletter af unikt ID</translation>
    </message>
    <message>
        <source>Remove corrupt department owner identifications</source>
        <translation>Fjern beskadigede ejer-id'er for afdelinger</translation>
    </message>
    <message>
        <source>Remove corrupt leveldepartments and connections</source>
        <translation>Fjern beskadigede niveauafdelinger og forbindelser</translation>
    </message>
    <message>
        <source>Remove corrupt levels</source>
        <translation>Fjern beskadigede niveauer</translation>
    </message>
    <message>
        <source>Remove corrupt work plans and connections</source>
        <translation>Fjern beskadigede arbejdsplaner og forbindelser</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Fjern gitter af den valgte type fra de rum, der klikkes på med penslen.</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Fjern markering som resultatfelt</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Fjern udvælgelsen af bestemte arbejdsplaner.</translation>
    </message>
    <message>
        <source>Removing corrupted levels from db</source>
        <translation>Fjerner beskadigede niveauer fra databasen</translation>
    </message>
    <message>
        <source>Removing plan link to Level sum</source>
        <translation>Fjerner planens kobling til niveausummen</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Omnummerér indekser på valgte niveauer</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Genåbnet til indtastning</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparér</translation>
    </message>
    <message>
        <source>Repair Customer Database (Current)</source>
        <translation>Reparer kundedatabase (aktuel)</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Reparer database</translation>
    </message>
    <message>
        <source>Repair User Database (Current)</source>
        <translation>Reparer brugerdatabase (aktuel)</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations</source>
        <translation>Reparér basismodellens gulvrelationer</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations    (This option is time-consuming)</source>
        <translation>Reparér basismodellens gulvrelationer    (denne indstilling er tidskrævende)</translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Reparationen er afsluttet</translation>
    </message>
    <message>
        <source>Repair customer database  (Registered customer data)</source>
        <translation>Reparér kundedatabase  (registrerede kundedata)</translation>
    </message>
    <message>
        <source>Repair customer-database?</source>
        <translation>Reparer kundedatabasen?</translation>
    </message>
    <message>
        <source>Repair finished</source>
        <translation>Reparation afsluttet</translation>
    </message>
    <message>
        <source>Repair object and objectset relations</source>
        <translation>Reparér relationer mellem objekter og objektsæt</translation>
    </message>
    <message>
        <source>Repair objects and objectsets relation</source>
        <translation>Reparér relationen mellem objekter og objektsæt</translation>
    </message>
    <message>
        <source>Repair room floor relations</source>
        <translation>Reparér rummenes gulvrelationer</translation>
    </message>
    <message>
        <source>Repair user database</source>
        <translation>Reparér brugerdatabase</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Reparer brugerdatabasen?</translation>
    </message>
    <message>
        <source>Repaired AutoInc index</source>
        <translation>Repareret autoinc-indeks</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Reparerer</translation>
    </message>
    <message>
        <source>Repairing, please wait...</source>
        <translation>Reparerer, vent venligst...</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Erstat objekters typerelationer</translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation>Erstat alle elementer</translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation>Erstat elementet</translation>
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
        <translation>Rapportlayouts:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Rapportnavn</translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Rapportlayout</translation>
    </message>
    <message>
        <source>Represent.</source>
        <translation>Repræs.</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Kravdefinition</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Nulstil placeringen af "Kalvora"s hovedvindue</translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Nulstil ikonstatus</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Nulstil adgangskode</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Nulstil tid</translation>
    </message>
    <message>
        <source>Reset Time On Selected Customer</source>
        <translation>Nulstil tid på valgt kunde</translation>
    </message>
    <message>
        <source>Reset Time On Selected Level</source>
        <translation>Nulstil tid på valgt niveau</translation>
    </message>
    <message>
        <source>Reset all option setup to default</source>
        <translation>Nulstil alle indstillinger til standard</translation>
    </message>
    <message>
        <source>Reset all option setup...</source>
        <translation>Nulstil alle indstillinger...</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Nulstil farver til DXF</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Nulstil adgangskode</translation>
    </message>
    <message>
        <source>Reset password for user %1</source>
        <translation>Nulstil adgangskode for bruger %1</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Nulstil indstillinger</translation>
    </message>
    <message>
        <source>Reset text anchor on selected room(s)</source>
        <translation>Nulstil tekstanker på valgte rum</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1" and all levels below? Nothing is recalculated.</source>
        <translation>Nulstil tids- og omkostningstallene for "%1" og alle niveauer under? Intet genberegnes.</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1"? Nothing is recalculated.</source>
        <translation>Nulstil tids- og omkostningstallene for "%1"? Intet genberegnes.</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Nulstilling</translation>
    </message>
    <message>
        <source>Resetting a password requires today's code from Brinlow.&#13;
Do you want to continue?&#13;
&#13;
Support number: %1</source>
        <translation>Nulstilling af en adgangskode kræver dagens kode fra Brinlow.&#13;
Vil du fortsætte?&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>Resetting password</source>
        <translation>Nulstilling af adgangskode</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Opløsning</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Opløsning: %1 lpi  </translation>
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
        <translation>Resultatfelter</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultat:</translation>
    </message>
    <message>
        <source>Results from Kalvora's Data Repair Tool</source>
        <translation>Resultater fra Kalvoras datareparationsværktøj</translation>
    </message>
    <message>
        <source>Resume Sync</source>
        <translation>Genoptag synkronisering</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Gennemgået</translation>
    </message>
    <message>
        <source>Revision ID</source>
        <translation>Revisions-ID</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Revisionsdato</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Højre knap</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Højrejustér</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation>Risikopunkter</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Room Categories (Basis Models)</source>
        <translation>Rumkategorier (basismodeller)</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Rumgruppe</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Rumgruppe(r)</translation>
    </message>
    <message>
        <source>Room Grouping/Sorting</source>
        <translation>Gruppering/sortering af rum</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Rumgrupper</translation>
    </message>
    <message>
        <source>Room Grp.</source>
        <translation>Rumgr.</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Ruminfo</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Ruminfovindue</translation>
    </message>
    <message>
        <source>Room Part</source>
        <translation>Rumdel</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Rumstørrelse</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Rumtekstlayouts</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Rumtekster</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Rumtekster.....</translation>
    </message>
    <message>
        <source>Room amount</source>
        <translation>Antal rum</translation>
    </message>
    <message>
        <source>Room amount w/time</source>
        <translation>Antal rum m/tid</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Tekster på rumtegninger</translation>
    </message>
    <message>
        <source>Room group</source>
        <translation>Rumgruppe</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Rumgruppefaktor</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Rumgrupper</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Ruminfo</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Ruminformation</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Rumnummer</translation>
    </message>
    <message>
        <source>Room part</source>
        <translation>Rumdel</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Rumtekster</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Lokaler</translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Rum udvalgt til inspektion / inspiceret</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Rum urørlige</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Der kunne ikke laves rum ud fra DXF-laget:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Der blev lavet rum ud fra lagene:</translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation>Rum+</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Rotate cleaningdays left</source>
        <translation>Rotér rengøringsdage til venstre</translation>
    </message>
    <message>
        <source>Rotate cleaningdays right</source>
        <translation>Rotér rengøringsdage til højre</translation>
    </message>
    <message>
        <source>Rotate the work left.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Flyt arbejdet til venstre.&#13;
&#13;
Kombineret med:&#13;
[Shift] for flytning af inventar&#13;
[Ctrl]   for flytning af gulv&#13;
&#13;
[Ctrl] + [Shift]  for flytning af både gulv og inventar</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Flyt arbejdet til højre.&#13;
&#13;
Kombineret med:&#13;
[Shift] for flytning af inventar&#13;
[Ctrl]   for flytning af gulv&#13;
&#13;
[Ctrl] + [Shift]  for flytning af både gulv og inventar</translation>
    </message>
    <message>
        <source>Rotate thorough floor left</source>
        <translation>Rotér grundig gulv til venstre</translation>
    </message>
    <message>
        <source>Rotate thorough floor right</source>
        <translation>Rotér grundig gulv til højre</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory left</source>
        <translation>Rotér grundig gulv/inventar til venstre</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory right</source>
        <translation>Rotér grundig gulv/inventar til højre</translation>
    </message>
    <message>
        <source>Rotate thorough inventory left</source>
        <translation>Rotér grundig inventar til venstre</translation>
    </message>
    <message>
        <source>Rotate thorough inventory right</source>
        <translation>Rotér grundig inventar til højre</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Drejet (frarådes)</translation>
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
        <translation>Rundenr. og navn for periode %1 (%2)</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 ()</source>
        <translation>Rundenr. og navn for periode %1 ()</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (UNKNOWN)</source>
        <translation>Rundenr. og navn for periode %1 (UKENDT)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Afrunding</translation>
    </message>
    <message>
        <source>Row count</source>
        <translation>Antal rækker</translation>
    </message>
    <message>
        <source>Row count...</source>
        <translation>Antal rækker...</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Rækkehøjde</translation>
    </message>
    <message>
        <source>Row height...</source>
        <translation>Rækkehøjde...</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Rts-flowkontrol for input</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Run repair</source>
        <translation>Kør reparation</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Kør udvalg</translation>
    </message>
    <message>
        <source>Runtime settings</source>
        <translation>Kørselsindstillinger</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Kørselsindstillinger.........</translation>
    </message>
    <message>
        <source>S&amp;elect "all"</source>
        <translation>Vælg "&amp;alle"</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>V&amp;ælg alle</translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>Vælg &amp;periode</translation>
    </message>
    <message>
        <source>S&amp;elect all</source>
        <translation>Vælg &amp;alle</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/K</translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>SØG I ALLE</translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>SQL-databaseudveksling (*.sde);;Alle filer(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL Server-godkendelse</translation>
    </message>
    <message>
        <source>SQL Version Related Options</source>
        <translation>Indstillinger for SQL-version</translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>STOP !</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SUM</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>TILLÆGSTID</translation>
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
        <translation>Løn</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation>Løn...</translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Prøvetagning</translation>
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
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save   </source>
        <translation>Gem   </translation>
    </message>
    <message>
        <source>Save Adress data</source>
        <translation>Gem adressedata</translation>
    </message>
    <message>
        <source>Save Contact data</source>
        <translation>Gem kontaktdata</translation>
    </message>
    <message>
        <source>Save Errors to file</source>
        <translation>Gem fejl i fil</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Gem objektdata</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Gem i hurtigref.</translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Gem alle ændringer af indstillingerne.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Gem som standard</translation>
    </message>
    <message>
        <source>Save as system Sheet...</source>
        <translation>Gem som systemark...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Gem kategorioplysninger.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Gem objekt</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation>Gem søgeliste</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Gem søgeprofilen,
på disk eller
på knapperne til hurtigsøgeprofiler.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Gem oplysninger om tillægstid.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Gem på disk</translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Gem på disk...</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>Gem i hurtigref. %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Gem i visningsref. %1</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Målestok</translation>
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
        <translation>Målestok 1:XXX  (25-5000)</translation>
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
        <translation>Skaler med lineal (valgte tegningsdele)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Skalér tegning</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Skaler niveaugrafik</translation>
    </message>
    <message>
        <source>Scale Marked Drawing Parts</source>
        <translation>Skaler markerede tegningsdele</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Skalér valgt niveaugrafik</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Skalér efter arealmåling:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Skalér efter det markerede rums areal:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Skalafaktor</translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Skalerer niveaugrafikken</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>Målestokken skal være mellem 1:25 og 1:5000</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Skalér det valgte efter procent:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Skalér det valgte efter målestoksværdier:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Skalér valgte dele af tegningen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Søgefiler (*.seh);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.LCK files</source>
        <translation>Søg efter PDOXUSRS.LCK-filer</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.NET files</source>
        <translation>Søg efter PDOXUSRS.NET-filer</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Søg fra</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Søgeinformation</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Søgeliste</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>Søgeprofilen er indlejret for dybt</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>Søgeprofilen er for stor</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Søgeresultat</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>Søgeværdien er ikke et tal</translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>Søger efter inaktive brugere.....</translation>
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
        <translation>Faneblad for sekundær info synligt?</translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Sektionslayout</translation>
    </message>
    <message>
        <source>Section Layouts.....</source>
        <translation>Sektionslayouts.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Sektionsinfo</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Liste over sektionslayouts</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Sektionslayouts</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Sektionsnavn</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Sektionsværktøjer</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sektioner</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>Vælg "TabCon"-driver eller kommunikationsport</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Markér &amp;alle</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Vælg &amp;ingen</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>Vælg &amp;ingen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alle</translation>
    </message>
    <message>
        <source>Select All &amp;Visible Rooms</source>
        <translation>Markér alle s&amp;ynlige rum</translation>
    </message>
    <message>
        <source>Select Assistant(s)</source>
        <translation>Vælg assistent(er)</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Vælg basismodel(ler)</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Vælg database</translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Vælg afdeling(er), type %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Vælg gulvtype(r)</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Vælg hygiejnisk rumtype(r)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Vælg enkeltvis</translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Vælg inspektør(er)</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>Vælg NIR-hygiejneprofil(er)</translation>
    </message>
    <message>
        <source>Select Nested Building Floors From Current Selection</source>
        <translation>Markér underliggende bygningsetager ud fra aktuel markering</translation>
    </message>
    <message>
        <source>Select Nested Buildings From Current Selection</source>
        <translation>Markér underliggende bygninger ud fra aktuel markering</translation>
    </message>
    <message>
        <source>Select Nested Customers From Current Selection</source>
        <translation>Markér underliggende kunder ud fra aktuel markering</translation>
    </message>
    <message>
        <source>Select Nested Spaces From Current Selection</source>
        <translation>Markér underliggende rum ud fra aktuel markering</translation>
    </message>
    <message>
        <source>Select Only ACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Markér kun AKTIVE rum (reducér aktuel markering)</translation>
    </message>
    <message>
        <source>Select Only INACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Markér kun INAKTIVE rum (reducér aktuel markering)</translation>
    </message>
    <message>
        <source>Select Only Rooms (Reduce Current Selection)</source>
        <translation>Markér kun rum (reducér aktuel markering)</translation>
    </message>
    <message>
        <source>Select Quality Profile(s)</source>
        <translation>Vælg kvalitetsprofil(er)</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Vælg rumgruppe(r)</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Vælg serviceprofil(er)</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Vælg arbejdsleder(e)</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Vælg team</translation>
    </message>
    <message>
        <source>Select Workplan(s)</source>
        <translation>Vælg arbejdsplan(er)</translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Vælg en Paradox-database</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Vælg en destinationsmappe</translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Vælg en mappe til kundernes dokumenter</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Vælg en mappe til kundernes billeder/fotos</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Vælg et filnavnsformat</translation>
    </message>
    <message>
        <source>Select a picture.</source>
        <translation>Vælg et billede.</translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Vælg aktuel periode</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Markér alle mislykkedes: %1</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workpart-time</source>
        <translation>Vælg alle med ledig tid i arbejdsplanens arbejdsdele</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workparts</source>
        <translation>Vælg alle med ledige arbejdsdele i arbejdsplanen</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Vælg en objekttype:</translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Vælg som standard/anvendt digitizer</translation>
    </message>
    <message>
        <source>Select customer database</source>
        <translation>Vælg kundedatabase</translation>
    </message>
    <message>
        <source>Select customer database location</source>
        <translation>Vælg kundedatabasens placering</translation>
    </message>
    <message>
        <source>Select database</source>
        <translation>Vælg database</translation>
    </message>
    <message>
        <source>Select database connection</source>
        <translation>Vælg databaseforbindelse</translation>
    </message>
    <message>
        <source>Select information:</source>
        <translation>Vælg information:</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Vælg sprog</translation>
    </message>
    <message>
        <source>Select options</source>
        <translation>Vælg indstillinger</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Vælg søgning</translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Vælg undertype til gittertypen</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Vælg de afkrydsninger, der kræves for accept:</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras system files.</source>
        <translation>Vælg stien til Kalvoras systemfiler.</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras user files.</source>
        <translation>Vælg stien til Kalvoras brugerfiler.</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation>Vælg afvisningspunktet:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Vælg afvisningsværdierne for afkrydsning(er):</translation>
    </message>
    <message>
        <source>Select user database</source>
        <translation>Vælg brugerdatabase</translation>
    </message>
    <message>
        <source>Select user database location</source>
        <translation>Vælg brugerdatabasens placering</translation>
    </message>
    <message>
        <source>Select workplan...</source>
        <translation>Vælg arbejdsplan...</translation>
    </message>
    <message>
        <source>Select workplans</source>
        <translation>Vælg arbejdsplaner</translation>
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
        <translation>Valgt arbejdstype og rengøringsrunde</translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation>Valgte og derover i listen</translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation>Valgte og derunder i listen</translation>
    </message>
    <message>
        <source>Selected conversion points</source>
        <translation>Valgte konverteringspunkter</translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation>Valgte rum (på tegningen)</translation>
    </message>
    <message>
        <source>Selected tasks.</source>
        <translation>Valgte opgaver.</translation>
    </message>
    <message>
        <source>Selected workplan</source>
        <translation>Valgt arbejdsplan</translation>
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
        <translation>Flyt bagerst</translation>
    </message>
    <message>
        <source>Send to Device Server</source>
        <translation>Sendt til enhedsserver</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Sender oplysningerne fra fanerne Generelt og Avanceret til den valgte COM-port.</translation>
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
        <translation>Valg af serviceprofil</translation>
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
        <translation>Serviceniveau</translation>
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
        <translation>Faneblad for serviceprofil synligt?</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Serviceprofiler</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Sæt</translation>
    </message>
    <message>
        <source>Set Additional Requirements Connection For Selected Basismodel(s)</source>
        <translation>Angiv tillægskravsforbindelse for valgte basismodel(ler)</translation>
    </message>
    <message>
        <source>Set All Factors To</source>
        <translation>Sæt alle faktorer til</translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Angiv alternativt navn på SQL-brugerdatabase</translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Sæt kalibrering</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Anvend farvetema %1</translation>
    </message>
    <message>
        <source>Set Factor To</source>
        <translation>Sæt faktor til</translation>
    </message>
    <message>
        <source>Set Holidays To Zero</source>
        <translation>Sæt helligdage til nul</translation>
    </message>
    <message>
        <source>Set Hygienic Room Type For Selected Basismodel(s)</source>
        <translation>Angiv hygiejnisk rumtype for valgte basismodel(ler)</translation>
    </message>
    <message>
        <source>Set NIR (Primary) Profile For Selected Basismodel(s)</source>
        <translation>Angiv NIR-profil (primær) for valgte basismodel(ler)</translation>
    </message>
    <message>
        <source>Set NIR (Secondary) Profile For Selected Basismodel(s)</source>
        <translation>Angiv NIR-profil (sekundær) for valgte basismodel(ler)</translation>
    </message>
    <message>
        <source>Set NIR (Tertiary) Profile For Selected Basismodel(s)</source>
        <translation>Angiv NIR-profil (tertiær) for valgte basismodel(ler)</translation>
    </message>
    <message>
        <source>Set Room Group For Selected Basismodel(s)</source>
        <translation>Angiv rumgruppe for valgte basismodel(ler)</translation>
    </message>
    <message>
        <source>Set all freqs to avg. daily operations</source>
        <translation>Sæt alle frekvenser til gns. daglige operationer</translation>
    </message>
    <message>
        <source>Set data on level while selecting a basismodel.</source>
        <translation>Angiv data på niveau ved valg af basismodel.</translation>
    </message>
    <message>
        <source>Set data on level while selecting a service profile.</source>
        <translation>Angiv data på niveau ved valg af serviceprofil.</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Angiv standardværdier</translation>
    </message>
    <message>
        <source>Set digitizer buttons</source>
        <translation>Angiv digitizerknapper</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Angiv gulvtype og metoder (på nye niveauer)</translation>
    </message>
    <message>
        <source>Set info to the following plantype(s)</source>
        <translation>Angiv info til følgende plantype(r)</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Angiv navn</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Sæt tilfældige farver/mønstre på alle gitre</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Sæt tilfældige farver/mønstre på det valgte gitter</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Indstil følsomheden for digitizermusens bevægelser.</translation>
    </message>
    <message>
        <source>Set this time to all other days</source>
        <translation>Sæt denne tid på alle andre dage</translation>
    </message>
    <message>
        <source>Set/change NIR hygiene profiles.</source>
        <translation>Angiv/skift NIR-hygiejneprofiler.</translation>
    </message>
    <message>
        <source>Set/change frequency profiles.</source>
        <translation>Angiv/skift frekvensprofiler.</translation>
    </message>
    <message>
        <source>Set/change furnish level</source>
        <translation>Angiv/skift møbleringsniveau</translation>
    </message>
    <message>
        <source>Set/change hygienic roomtype.</source>
        <translation>Angiv/skift hygiejnisk rumtype.</translation>
    </message>
    <message>
        <source>Set/change name.</source>
        <translation>Angiv/skift navn.</translation>
    </message>
    <message>
        <source>Set/change parameter values.</source>
        <translation>Angiv/skift parameterværdier.</translation>
    </message>
    <message>
        <source>Set/change programcodes.</source>
        <translation>Angiv/skift programkoder.</translation>
    </message>
    <message>
        <source>Set/change quality profile.</source>
        <translation>Angiv/skift kvalitetsprofil.</translation>
    </message>
    <message>
        <source>Set/change serviceprofile id.</source>
        <translation>Angiv/skift serviceprofil-id.</translation>
    </message>
    <message>
        <source>Set/change shortname.</source>
        <translation>Angiv/skift kort navn.</translation>
    </message>
    <message>
        <source>Set/change window parameter values.</source>
        <translation>Angiv/skift vinduesparameterværdier.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opsætning</translation>
    </message>
    <message>
        <source>Settings, User related</source>
        <translation>Indstillinger, brugerrelaterede</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Indstillinger...</translation>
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
        <translation>Skygge højre</translation>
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
        <translation>Runder i skiftarbejde</translation>
    </message>
    <message>
        <source>Shift work</source>
        <translation>Skiftarbejde</translation>
    </message>
    <message>
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>Vis &amp;tekst på værktøjslinjens knapper</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Kort beskrivelse</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kort navn</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>Kort id</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kort navn</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Kort note</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Kort navn/kolonnenavn</translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Skal niveauer med arbejdsstatus "Ny" beholde denne status?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Show Classic Free Time Coloring</source>
        <translation>Vis klassisk farvning af ledig tid</translation>
    </message>
    <message>
        <source>Show Classic Room Time Representation</source>
        <translation>Vis klassisk visning af rumtid</translation>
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
        <translation>Vis niveauikoner</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Vis navn</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Vis kun ugeplanlægningsinfo ved bestemt filtrering</translation>
    </message>
    <message>
        <source>Show Related Images</source>
        <translation>Vis tilknyttede billeder</translation>
    </message>
    <message>
        <source>Show Text As</source>
        <translation>Vis tekst som</translation>
    </message>
    <message>
        <source>Show Time/&amp;Costs As</source>
        <translation>Vis tid/&amp;omkostninger som</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation>Vis tid/omkostninger som</translation>
    </message>
    <message>
        <source>Show Workstate Icons</source>
        <translation>Vis arbejdsstatusikoner</translation>
    </message>
    <message>
        <source>Show a 'null char', if value is zero.</source>
        <translation>Vis et 'nultegn', hvis værdien er nul.</translation>
    </message>
    <message>
        <source>Show a warning symbol on customer options icon</source>
        <translation>Vis et advarselssymbol på kundeindstillingsikonet</translation>
    </message>
    <message>
        <source>Show all grids</source>
        <translation>Vis alle rastre</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Vis alle opgaver</translation>
    </message>
    <message>
        <source>Show amount for each grid element.</source>
        <translation>Vis antal for hvert gitterelement.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Vis antal på hvert gitter</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Vis areal for hvert gitterelement.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Vis areal på hvert gitter</translation>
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
        <translation>Vis tilknyttede arbejds-/objekttyper</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Vis fast/betalt tid</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Vis ledig/disponibel tid</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Vis gitter</translation>
    </message>
    <message>
        <source>Show grid_x</source>
        <translation>Vis raster</translation>
    </message>
    <message>
        <source>Show guidelines</source>
        <translation>Vis hjælpelinjer</translation>
    </message>
    <message>
        <source>Show hints in listview.</source>
        <translation>Vis tips i listevisning.</translation>
    </message>
    <message>
        <source>Show hours, even if it's value is zero.</source>
        <translation>Vis timer, selv om værdien er nul.</translation>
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
        <translation>Vis seneste versionshistorik ...</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Visningstilstand</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Vis ikke malede rastre</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation>Vis kun brugte opgaver</translation>
    </message>
    <message>
        <source>Show painted grids</source>
        <translation>Vis malede rastre</translation>
    </message>
    <message>
        <source>Show popup warning</source>
        <translation>Vis pop op-advarsel</translation>
    </message>
    <message>
        <source>Show revision</source>
        <translation>Vis versionshistorik</translation>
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
        <translation>Vis titel</translation>
    </message>
    <message>
        <source>Show trim round ID</source>
        <translation>Vis trimrunde-ID</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Vis trimtekst  (fra kundens indstillinger)</translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Vis brugte / alle</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Vis brugt/planlagt tid</translation>
    </message>
    <message>
        <source>Show warning by flashing customer options icon</source>
        <translation>Vis advarsel ved at lade kundeindstillingsikonet blinke</translation>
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
        <translation>Vises som gennemsnitligt dagligt areal og tid.</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Vises som tekst</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Vises som samlet dagligt areal og tid.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Viste data:</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Viste opgaver</translation>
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
(brug [Shift]+knap for at vælge flere)</translation>
    </message>
    <message>
        <source>Shutting Down...</source>
        <translation>Lukker ned...</translation>
    </message>
    <message>
        <source>Sight cursor</source>
        <translation>Sigtemarkør</translation>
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
        <translation>Simple beregningsdata, minutter</translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Enkle tidsbaserede data</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Simpel datavisning.</translation>
    </message>
    <message>
        <source>Single bold</source>
        <translation>Enkelt fed</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Enkelt linje</translation>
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
        <translation>Skift fra nuværende plantype %1</translation>
    </message>
    <message>
        <source>Skift plantype</source>
        <translation>Skift plantype</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Slet alle objekter</translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Små ruder</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Små vinduesruder</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Fastgør til &amp;gitter</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>Fastgør til &amp;hjælpelinjer</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Fastgør til gitter</translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Fastgør til hjælpelinjer</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Software (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Nogle</translation>
    </message>
    <message>
        <source>Some of the connections between the customer and the key figures are missing!</source>
        <translation>Nogle af forbindelserne mellem kunden og nøgletallene mangler!</translation>
    </message>
    <message>
        <source>Some settings needed for calulating customer are missing.</source>
        <translation>Nogle indstillinger, der skal bruges til at beregne kunden, mangler.</translation>
    </message>
    <message>
        <source>Sort by &amp;Index</source>
        <translation>Sortér efter &amp;indeks</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Sortér efter &amp;navn</translation>
    </message>
    <message>
        <source>Sort by &amp;Number</source>
        <translation>Sortér efter n&amp;ummer</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Rumgruppe</translation>
    </message>
    <message>
        <source>Space Part</source>
        <translation>Rumdel</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>Sp&amp;ansk</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Speciel</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Specialfunktioner</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Særlig stikprøveplan (fælles)</translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Specielle valg?</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Særlige trimrunder</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Specielle</translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Bestemt for %1</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Opdeling</translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Hovedr.</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Hovedrengøring</translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <translation>Hovedrengøring</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Hovedrengøring</translation>
    </message>
    <message>
        <source>Spring Cleaning Method %1</source>
        <translation>Hovedrengøringsmetode %1</translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Hovedrengøringsarbejde</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Hovedrengøring, metode %1</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Hovedrengøring m.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Hovedrengøring</translation>
    </message>
    <message>
        <source>Spring cleaning average daily cost</source>
        <translation>Hovedrengøring, gennemsnitlig daglig omkostning</translation>
    </message>
    <message>
        <source>Spring cleaning average daily time</source>
        <translation>Hovedrengøring, gennemsnitlig daglig tid</translation>
    </message>
    <message>
        <source>Spring methode 1 id</source>
        <translation>Hovedrengøring, metode 1, id</translation>
    </message>
    <message>
        <source>Spring methode 1 name</source>
        <translation>Hovedrengøring, metode 1, navn</translation>
    </message>
    <message>
        <source>Spring methode 2 id</source>
        <translation>Hovedrengøring, metode 2, id</translation>
    </message>
    <message>
        <source>Spring methode 2 name</source>
        <translation>Hovedrengøring, metode 2, navn</translation>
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
        <translation>Standardoplysninger</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Standardafrundet</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Standardafrundet (min. 1)</translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Standardindstilling</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Standardarbejde på trimrunder</translation>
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
        <translation>Start genberegning</translation>
    </message>
    <message>
        <source>Start recalculation</source>
        <translation>Start genberegning</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation>Starter genberegning af basismodeller.</translation>
    </message>
    <message>
        <source>Starting levels recalc.</source>
        <translation>Starter genberegning af niveauer.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>Starter genberegning af arbejdsplaner.</translation>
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
        <translation>Statistik</translation>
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
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stopbit</translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Stop beregning</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Stop genberegning</translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Stop genberegning</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Stratificeringsplan</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>Strenglisten tillader ikke dubletter</translation>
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
        <translation>Træk fra rummets areal ved beregning af gulvtid.</translation>
    </message>
    <message>
        <source>Suggest recalculate while changing customer options</source>
        <translation>Foreslå genberegning ved ændring af kundeindstillinger</translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Sumdetaljer, egne</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Sumdetaljer, total</translation>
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
        <translation>Arbejdsleder</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Arbejdsleder(e)</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Arbejdsledere</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>Tillægstid-id</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Tillægstidsnavn</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Suppl.</translation>
    </message>
    <message>
        <source>Supp. Time</source>
        <translation>Tillægstid</translation>
    </message>
    <message>
        <source>Supp. time</source>
        <translation>Tillægstid</translation>
    </message>
    <message>
        <source>SuppTime</source>
        <translation>Tillægstid</translation>
    </message>
    <message>
        <source>Suppl.</source>
        <translation>Tillæg</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Tillægstid</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Supplerende tid</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Tillægstidssæt</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Tillægstid</translation>
    </message>
    <message>
        <source>Supplementary time method</source>
        <translation>Tillægstidsmetode</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation>Overfladesnavs</translation>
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
        <translation>Skift mellem perioder og tid/omkostning.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Skift mellem perioder.</translation>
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
        <translation>Synkronisér data med ekstern kilde ...</translation>
    </message>
    <message>
        <source>Syncronization Settings</source>
        <translation>Synkroniseringsindstillinger</translation>
    </message>
    <message>
        <source>Syncronization method</source>
        <translation>Synkroniseringsmetode</translation>
    </message>
    <message>
        <source>Syncronize Settings</source>
        <translation>Synkronisér indstillinger</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System &amp; Database Options</source>
        <translation>System &amp; databaseindstillinger</translation>
    </message>
    <message>
        <source>System &amp;Information ...</source>
        <translation>Systemin&amp;formation ...</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Systeminformation...</translation>
    </message>
    <message>
        <source>System Options - Digitizer Settings.......</source>
        <translation>Systemindstillinger - digitizerindstillinger.......</translation>
    </message>
    <message>
        <source>System Options - Other.........</source>
        <translation>Systemindstillinger - andet.........</translation>
    </message>
    <message>
        <source>System Options.........</source>
        <translation>Systemindstillinger.........</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Systemindstillinger:</translation>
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
        <translation>Placering af systemfiler</translation>
    </message>
    <message>
        <source>System files location:</source>
        <translation>Placering af systemfiler:</translation>
    </message>
    <message>
        <source>System files path information</source>
        <translation>Information om systemfilernes sti</translation>
    </message>
    <message>
        <source>System options</source>
        <translation>Systemindstillinger</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Systemrelation</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Systemindstillinger</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation>Systemark</translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>Tidstab&amp;el ...</translation>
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
        <translation>T1:  fanebladet Sekundær info</translation>
    </message>
    <message>
        <source>T2:  Floor info tab</source>
        <translation>T2:  fanebladet Gulvinfo</translation>
    </message>
    <message>
        <source>T3:  Service profile tab</source>
        <translation>T3:  fanebladet Serviceprofil</translation>
    </message>
    <message>
        <source>T4:  Adresses tab</source>
        <translation>T4:  fanebladet Adresser</translation>
    </message>
    <message>
        <source>T5:  Contacts tab</source>
        <translation>T5:  fanebladet Kontakter</translation>
    </message>
    <message>
        <source>T6:  Notes tab</source>
        <translation>T6:  fanebladet Noter</translation>
    </message>
    <message>
        <source>Table cannot be rebuilt.</source>
        <translation>Tabellen kan ikke genopbygges.</translation>
    </message>
    <message>
        <source>Table has no structural error.</source>
        <translation>Tabellen har ingen strukturfejl.</translation>
    </message>
    <message>
        <source>Table must be rebuild manually.</source>
        <translation>Tabellen skal genopbygges manuelt.</translation>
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
        <translation>Hentet fra kundens indstillinger (arbejdstype).</translation>
    </message>
    <message>
        <source>Task based cost data</source>
        <translation>Opgavebaserede omkostningsdata</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Opgavebaserede tidsdata</translation>
    </message>
    <message>
        <source>Tasks partly selected by other workplans.</source>
        <translation>Opgaver delvist valgt af andre arbejdsplaner.</translation>
    </message>
    <message>
        <source>Tasks selected by other workplans.</source>
        <translation>Opgaver valgt af andre arbejdsplaner.</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrøn</translation>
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
        <translation>Team-/gruppeoplysninger</translation>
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
        <translation>Teknisk</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Temp basismodel</source>
        <translation>Midlertidig basismodel</translation>
    </message>
    <message>
        <source>Template files location:</source>
        <translation>Placering af skabelonfiler:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Midlertidigt navngivet efter den bestemte udvælgelse?</translation>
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
        <translation>Testfunktioner (&amp;QX)</translation>
    </message>
    <message>
        <source>Test Functions 2023</source>
        <translation>Testfunktioner 2023</translation>
    </message>
    <message>
        <source>Test Funktions (QX OLD)</source>
        <translation>Testfunktioner (QX GAMMEL)</translation>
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
        <translation>Test af digitizerindstillingerne</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Tekst efter:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Tekst før:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Tekstlayout</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Tekstlayouts</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tekststørrelse</translation>
    </message>
    <message>
        <source>Text after ID:</source>
        <translation>Tekst efter ID:</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Tekst før ID:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Tekstfarve</translation>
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
        <translation>Tekstlayouts</translation>
    </message>
    <message>
        <source>Texts Grouped</source>
        <translation>Tekster grupperet</translation>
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
        <translation>Filen med "lynguiden" mangler.&#13;
&#13;
Kontakt Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The Buildings</source>
        <translation>Bygningerne</translation>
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
        <translation>Kundedatabasen findes IKKE&#13;
Vælg en anden&#13;
&#13;
Database: %1</translation>
    </message>
    <message>
        <source>The Floors</source>
        <translation>Etagerne</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>Hjælpefunktionerne er endnu ikke implementeret i programmet&#13;
Brug manualen fra hovedmenuen [Hjælp] -&gt; [Manual...]</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>Layoutet mangler; vælg et fra listen.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>Navnet må ikke være tomt!</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>Resultatfeltet findes på dette ark eller på et af underarkene!</translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>Antallet af plantyper i brug.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>Programmet lukkes!
&#13;
&#13;Kontakt din lokale systemadministrator.</translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation>Ændringen kan ikke fortrydes, mens data gemmes.&#13;
Prøv igen.</translation>
    </message>
    <message>
        <source>The code of the day was incorrect</source>
        <translation>Dagens kode var forkert</translation>
    </message>
    <message>
        <source>The connection to the server is not open</source>
        <translation>Forbindelsen til serveren er ikke åben</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>Forbindelsen til brugerdatabasen er ændret.&#13;
Programmet skal genstartes...</translation>
    </message>
    <message>
        <source>The conversion file "%1" cannot be read.</source>
        <translation>Konverteringsfilen "%1" kan ikke læses.</translation>
    </message>
    <message>
        <source>The conversion file "%1" converts nothing.</source>
        <translation>Konverteringsfilen "%1" konverterer intet.</translation>
    </message>
    <message>
        <source>The conversion file renames the %1 "%2" to "%3", which does not exist.</source>
        <translation>Konverteringsfilen omdøber "%2" (%1) til "%3", som ikke findes.</translation>
    </message>
    <message>
        <source>The current time</source>
        <translation>Den aktuelle tid</translation>
    </message>
    <message>
        <source>The current user have DO NOT have access to key figures.
&#13;This include details about time and costs.
&#13;Therefore these data are not visible.</source>
        <translation>Den aktuelle bruger har IKKE adgang til nøgletal.
&#13;Dette omfatter detaljer om tid og omkostninger.
&#13;Derfor er disse data ikke synlige.</translation>
    </message>
    <message>
        <source>The database version is to high. Update the program.</source>
        <translation>Databaseversionen er for høj. Opdater programmet.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>Destinationen angiver ingen database.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>Mappen #s# med databasen er kopieret og kan nu vælges.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>Mappen %1 findes ikke, opdateringen kan ikke fortsætte.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation>Elementet findes allerede.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>Fejlen kan opstå, når ejeren af et objekt slettes.</translation>
    </message>
    <message>
        <source>The exchange file %1 does not exist.</source>
        <translation>Udvekslingsfilen %1 findes ikke.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>Udvekslingsfilen kunne ikke oprettes</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>Udvekslingsfilen kunne ikke åbnes</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>Udvekslingsfilen kunne ikke læses</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>Udvekslingsfilen kunne ikke læses (dens kolonneliste)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>Udvekslingsfilen kunne ikke læses (tabel %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>Udvekslingsfilen kunne ikke skrives</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>Udvekslingsfilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>Filen %1 er ikke en databaseudvekslingsfil.</translation>
    </message>
    <message>
        <source>The following user(s) must log of:</source>
        <translation>Følgende bruger(e) skal logge af:</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Skrifttypen "%1" kan ikke slettes: rumteksten "%2" under "%3" bruger den.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>Frekvensen er ugyldig. Angiv en gyldig frekvens.</translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>Indekset er ikke entydigt.&#13;
Vælg et andet for at gemme data.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>Jobbet sluttede med en ukendt fejl.</translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Det lag, som de næste tildelte symboler placeres på.</translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>Niveauet "%1 %2" henviser til et element, der ikke findes (%3 "%4").&#13;
Slet forbindelsen?</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>Niveauet har ingen ejer</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>Niveauegenskaben %1 har ingen overskrift</translation>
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
        <translation>Antallet af anvendte backupsæt. Når databasereparationsværktøjet startes, oprettes en backup af den valgte database. Afhængigt af antallet valgt her opretter systemet et nyt eller overskriver et allerede oprettet backupsæt.</translation>
    </message>
    <message>
        <source>The online help file is not jet implemented!
&#13;
&#13;Press the OK button to show the manual instead.</source>
        <translation>Onlinehjælpen er endnu ikke implementeret!
&#13;
&#13;Tryk på OK for at vise manualen i stedet.</translation>
    </message>
    <message>
        <source>The owner of the deleted objects is gone.</source>
        <translation>Ejeren af de slettede objekter findes ikke længere.</translation>
    </message>
    <message>
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>Den nye brugers adgangskode er standardadgangskoden: %1&#13;
Husk at skifte den, nu eller senere.</translation>
    </message>
    <message>
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>Stien til Kalvoras systemfiler. I nogle versioner den samme som programmets filsti. Men for at undgå problemer i Windows Vista og 7 kan den placeres i en anden mappe.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>Stien til Kalvoras brugerfiler.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Billedet %1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Billedet kan ikke læses: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>Billedet er større end %1 x %2 pixel.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation>Den tidligere valgte mappe FINDES IKKE LÆNGERE!&#13;
( # )</translation>
    </message>
    <message>
        <source>The process has been cancelled!</source>
        <translation>Processen er annulleret!</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>Programmet kunne ikke forbinde til serveren.
&#13;Løsning: Kontrollér, at computeren er
&#13;forbundet til serveren, og genstart derefter programmet.</translation>
    </message>
    <message>
        <source>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</source>
        <translation>Programmet har registreret, at en bruger muligvis er logget på databasen,&#13;
sørg for, at ingen anden bruger er logget på, før du fortsætter.&#13;
Fejlen kan skyldes et tidligere uventet programnedbrud i&#13;
Kalvora. I så fald kan du roligt fortsætte.</translation>
    </message>
    <message>
        <source>The program have to be shut down for language change.</source>
        <translation>Programmet skal lukkes for at skifte sprog.</translation>
    </message>
    <message>
        <source>The program is already running.&#13;
It is only possible to run the program in one instance.</source>
        <translation>Programmet kører allerede.&#13;
Programmet kan kun køre i én instans.</translation>
    </message>
    <message>
        <source>The remote-support client "%1" is not used: it must be an executable file that only its owner can change.</source>
        <translation>Fjernsupportklienten "%1" bruges ikke: den skal være en eksekverbar fil, som kun dens ejer kan ændre.</translation>
    </message>
    <message>
        <source>The repair is finish and there were errors!</source>
        <translation>Reparationen er afsluttet, og der var fejl!</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>Reparationen er afsluttet, og der var ingen fejl!</translation>
    </message>
    <message>
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>Tabellerne over rapportelementer har ingen felter FolderID og Name</translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>Rapporten må ikke være tom; vælg en fra listen.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>Rumtekstsættet "%1" kan ikke slettes: kunden "%2" bruger det.</translation>
    </message>
    <message>
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>Søgningen gav intet resultat; prøv at indsnævre søgekriterierne.
&#13;Det kan fx gøres ved at lade et af kriterierne være tomt.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Sektionslayoutet "%1" kan ikke slettes: sektionen "%2" bruger det.</translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>Den valgte database kan ikke omdøbes!
&#13;Vælg en anden database, og prøv igen.</translation>
    </message>
    <message>
        <source>The selected level have no customer connection.&#13;
Possibly because the data is importet from an old importfile&#13;
(from an earlier version of Kalvora).&#13;
&#13;
Please create a customer, and drag the building(s) onto it.&#13;
Then it will be possible to change the customer settings.</source>
        <translation>Det valgte niveau har ingen kundetilknytning.&#13;
Muligvis fordi data er importeret fra en gammel importfil&#13;
(fra en tidligere version af Kalvora).&#13;
&#13;
Opret en kunde, og træk bygningen/bygningerne hen på den.&#13;
Så bliver det muligt at ændre kundeindstillingerne.</translation>
    </message>
    <message>
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valgte server / database findes ikke,
&#13;eller du har ikke adgang til den.
&#13;
&#13;Sti: %1
&#13;
&#13;Tryk på OK for at forbinde til en anden, eller Annuller for at afslutte!</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valgte brugerdatabase findes ikke,
&#13;eller du har ikke adgang til den.
&#13;
&#13;Sti: %1
&#13;
&#13;Tryk på OK for at forbinde til en anden, eller Annuller for at afslutte!</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>Serveren kan ikke skiftes, mens du er logget på.
&#13;Log af, og klik på skift-knappen for at skifte server</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Symbolernes størrelse, når de tildeles rum.</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>Kilden angiver ingen database.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>Kildeserveren blev ikke fundet.
&#13;Prøv at kopiere en ny database</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>Den gemte tegning på %1 byte er for stor</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>Summen hører ikke til noget niveau</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>Synkroniseringen mislykkedes.
&#13;Ændringerne synkroniseres ikke med andre brugere, og data kan gå tabt
&#13;Løsning: Kontrollér, at computeren er forbundet til serveren, og
&#13;genstart derefter programmet.
&#13;Fejlmeddelelse: %1</translation>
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
&#13;Det vil ikke være muligt at synkronisere med andre brugere.
&#13;
&#13;Fejlen kan opstå, hvis serveren ikke er aktiv, eller tjenesten ikke er installeret på serveren.
&#13;Kontakt din IT-administrator.
&#13;
&#13;Fejlmeddelelse: %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>Opdateringen/sikkerhedskopieringen af #s# mislykkedes!</translation>
    </message>
    <message>
        <source>The user database has no users.&#13;
Please get today's code from Brinlow.&#13;
&#13;
Support number: %1</source>
        <translation>Brugerdatabasen har ingen brugere.&#13;
Få dagens kode fra Brinlow.&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation>Brugerindekset findes allerede!</translation>
    </message>
    <message>
        <source>The version is discontinued.&#13;
&#13;
This version of Kalvora is no longer available for download.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>Versionen er udgået.&#13;
&#13;
Denne version af Kalvora kan ikke længere downloades.&#13;
&#13;
Kontakt Brinlow.</translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation>Når et rum inspiceres med Tulm kvalitetsinspektion,&#13;
og listen over tillægskrav åbnes,&#13;
udfyldes dette tillægskrav med standardværdien, når rummet forlades&#13;
og der i Tulm gås tilbage til rumlisten,&#13;
selv om kravet ikke er indtastet.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation>Der er ikke defineret nogen standardskrifttype!</translation>
    </message>
    <message>
        <source>There are no user logged on!</source>
        <translation>Der er ingen bruger logget på!</translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Der er en ny version af programmet klar til download!</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>Der er ingen brugerliste.</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation>Der er ingen gyldig forbindelse mellem basismodellens sæt og objektsættet!&#13;
Ret indstillingerne i basissættet.</translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation>Der ser ud til at være problemer med "kalenderprofilfilen".&#13;
&#13;
Kontrollér indstillingerne under System- &amp; databaseindstillinger.</translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation>Der ser ud til at være problemer&#13;
med at slette det aktuelle niveau!</translation>
    </message>
    <message>
        <source>These tables were not imported completely:
&#13;%1</source>
        <translation>Disse tabeller blev ikke importeret helt:
&#13;%1</translation>
    </message>
    <message>
        <source>This customer needs to be recalculated.</source>
        <translation>Denne kunde skal genberegnes.</translation>
    </message>
    <message>
        <source>This entered password is not correct.  Please try again.</source>
        <translation>Den indtastede adgangskode er forkert.  Prøv igen.</translation>
    </message>
    <message>
        <source>This feature is not implementet, yet !</source>
        <translation>Denne funktion er ikke implementeret endnu !</translation>
    </message>
    <message>
        <source>This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed.</source>
        <translation>Denne funktion slår den automatiske genberegning fra, når en eller flere rumoplysninger ændres. Funktionen er rettet mod brugere på netværk med meget begrænset båndbredde og hastighed.</translation>
    </message>
    <message>
        <source>This function updates all the system definded reports.
&#13;If you have changed some of the original system reports, these may be changed back to their original form.
&#13;To prevent this in the future, make a copy of the original systym report and place the backup in the user folder.
&#13;Make the changes to this copy and use it when required.
&#13;Do you still want to continue with the update of the system reports?</source>
        <translation>Denne funktion opdaterer alle systemdefinerede rapporter.
&#13;Hvis du har ændret nogle af de oprindelige systemrapporter, kan de blive ændret tilbage til deres oprindelige form.
&#13;For at undgå dette fremover skal du lave en kopi af den oprindelige systemrapport og lægge kopien i brugermappen.
&#13;Lav ændringerne i denne kopi, og brug den efter behov.
&#13;Vil du stadig fortsætte opdateringen af systemrapporterne?</translation>
    </message>
    <message>
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Dette er IKKE en kundedatabase, men en brugerdatabase.  Find i stedet en kundedatabase.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Dette er IKKE en brugerdatabase, men en kundedatabase.  Find i stedet en brugerdatabase.</translation>
    </message>
    <message>
        <source>This is probably the first time you start this program,&#13;
using this user-database.&#13;
If this is correct the user-id and password is probably&#13;
&#13;
User-ID: 9999&#13;
Password: %1</source>
        <translation>Det er sandsynligvis første gang, du starter dette program&#13;
med denne brugerdatabase.&#13;
Hvis det er korrekt, er bruger-id og adgangskode sandsynligvis&#13;
&#13;
Bruger-ID: 9999&#13;
Adgangskode: %1</translation>
    </message>
    <message>
        <source>This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora.</source>
        <translation>Denne indstilling sætter alle egenskaber for vinduespolering optimalt til disse opgaver. Aktivér den kun, hvis vinduespolering er den primære anvendelse af Kalvora.</translation>
    </message>
    <message>
        <source>This should not be possible  (%1)</source>
        <translation>Dette burde ikke være muligt  (%1)</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>Denne systemdatafil mangler eller findes ikke i mappen UserTemplate.&#13;
&#13;
Kontakt Brinlow.</translation>
    </message>
    <message>
        <source>This will close the program, continue?</source>
        <translation>Programmet lukkes, vil du fortsætte?</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Grd. gulvdage</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Grd. inv.dage</translation>
    </message>
    <message>
        <source>Tho.flo.days, act.per.</source>
        <translation>Grd.gulvdage, akt.per.</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 1</source>
        <translation>Grd.gulvdage, periode 1</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 2</source>
        <translation>Grd.gulvdage, periode 2</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 3</source>
        <translation>Grd.gulvdage, periode 3</translation>
    </message>
    <message>
        <source>Tho.inv.days, act.per.</source>
        <translation>Grd.inv.dage, akt.per.</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 1</source>
        <translation>Grd.inv.dage, periode 1</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 2</source>
        <translation>Grd.inv.dage, periode 2</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 3</source>
        <translation>Grd.inv.dage, periode 3</translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Grundig
dage</translation>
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
        <translation>Dage med grundig gulvrengøring</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Dage med grundig inventarrengøring</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Grundig metode</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Gulv grundigt</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Gulv og inventar grundigt</translation>
    </message>
    <message>
        <source>Thorough floor or inv.</source>
        <translation>Gulv eller inv. grundigt</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Gulv eller inv. grundigt, opdelt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Gulv eller inventar grundigt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Gulv eller inventar grundigt, opdelt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided</source>
        <translation>Gulv eller inventar grundigt, opdelt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Gulv eller inventar grundigt, opdelt, symboler</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Gulv+inv. grundigt</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Inv. grundigt</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventar grundigt</translation>
    </message>
    <message>
        <source>Thorough inventory, light floor</source>
        <translation>Grundigt inventar, let gulv</translation>
    </message>
    <message>
        <source>Thorough inventory, no floor</source>
        <translation>Grundigt inventar, intet gulv</translation>
    </message>
    <message>
        <source>Thorough inventory, thorough floor</source>
        <translation>Grundigt inventar, grundigt gulv</translation>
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
        <translation>Grundigt arbejde på: (ENDNU IKKE IMPLEMENTERET)</translation>
    </message>
    <message>
        <source>Thousand and decimal separator</source>
        <translation>Tusind- og decimalseparator</translation>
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
        <translation>Skærpet</translation>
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
        <translation>Detaljer om tid &amp; omkostninger</translation>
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
        <translation>Tidstabel</translation>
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
        <translation>Tid pr. 2 uger</translation>
    </message>
    <message>
        <source>Time per 3 weeks</source>
        <translation>Tid pr. 3 uger</translation>
    </message>
    <message>
        <source>Time per 4 weeks</source>
        <translation>Tid pr. 4 uger</translation>
    </message>
    <message>
        <source>Time per clean.day</source>
        <translation>Tid pr. reng.dag</translation>
    </message>
    <message>
        <source>Time per cleaningday</source>
        <translation>Tid pr. rengøringsdag</translation>
    </message>
    <message>
        <source>Time per half year</source>
        <translation>Tid pr. halvår</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Tid pr. måned</translation>
    </message>
    <message>
        <source>Time per period</source>
        <translation>Tid pr. periode</translation>
    </message>
    <message>
        <source>Time per quarter year</source>
        <translation>Tid pr. kvartal</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Tid pr. uge</translation>
    </message>
    <message>
        <source>Time per year</source>
        <translation>Tid pr. år</translation>
    </message>
    <message>
        <source>Time representation</source>
        <translation>Tidsrepræsentation</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Tid repræsenteret.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Tid brugt: %1</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Tid, basis</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Tid, total</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Tid, trim</translation>
    </message>
    <message>
        <source>Time/Cost</source>
        <translation>Tid/omkostning</translation>
    </message>
    <message>
        <source>Time/Cost details</source>
        <translation>Tid/omkostning-detaljer</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;2 Weeks</source>
        <translation>Tid/omkostninger pr. &amp;2 uger</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;3 Weeks</source>
        <translation>Tid/omkostninger pr. &amp;3 uger</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;4 Weeks</source>
        <translation>Tid/omkostninger pr. &amp;4 uger</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Half Year</source>
        <translation>Tid/omkostninger pr. &amp;halvår</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Month</source>
        <translation>Tid/omkostninger pr. &amp;måned</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Period</source>
        <translation>Tid/omkostninger pr. p&amp;eriode</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Quarter Year</source>
        <translation>Tid/omkostninger pr. &amp;kvartal</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Week</source>
        <translation>Tid/omkostninger pr. &amp;uge</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Year</source>
        <translation>Tid/omkostninger pr. &amp;år</translation>
    </message>
    <message>
        <source>Time/costs per 2 weeks</source>
        <translation>Tid/omkostninger pr. 2 uger</translation>
    </message>
    <message>
        <source>Time/costs per 3 weeks</source>
        <translation>Tid/omkostninger pr. 3 uger</translation>
    </message>
    <message>
        <source>Time/costs per 4 weeks</source>
        <translation>Tid/omkostninger pr. 4 uger</translation>
    </message>
    <message>
        <source>Time/costs per half year</source>
        <translation>Tid/omkostninger pr. halvår</translation>
    </message>
    <message>
        <source>Time/costs per month</source>
        <translation>Tid/omkostninger pr. måned</translation>
    </message>
    <message>
        <source>Time/costs per period</source>
        <translation>Tid/omkostninger pr. periode</translation>
    </message>
    <message>
        <source>Time/costs per quarter year</source>
        <translation>Tid/omkostninger pr. kvartal</translation>
    </message>
    <message>
        <source>Time/costs per week</source>
        <translation>Tid/omkostninger pr. uge</translation>
    </message>
    <message>
        <source>Time/costs per year</source>
        <translation>Tid/omkostninger pr. år</translation>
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
        <translation>Tid/uge</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Tid/år</translation>
    </message>
    <message>
        <source>Timer Behaviour.........</source>
        <translation>Timeradfærd.........</translation>
    </message>
    <message>
        <source>Timer behaviour</source>
        <translation>Timeradfærd</translation>
    </message>
    <message>
        <source>Timeset</source>
        <translation>Tidssæt</translation>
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
        <translation>Titel</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>Til basismodel:</translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation>Tilpas</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>Til højde</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>Til bredde</translation>
    </message>
    <message>
        <source>To Workplan:</source>
        <translation>Til arbejdsplan:</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Bagerst</translation>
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
        <translation>For ikke at overskrive data, du måske har ændret,&#13;
tilføjer denne import systemdata til dine nuværende data.&#13;
Derfor kan en eller flere data&#13;
forekomme dobbelt efter importen.&#13;
&#13;
Vil du fortsætte importen af systemdata?</translation>
    </message>
    <message>
        <source>To room:</source>
        <translation>Til rum:</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Dagens kode</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>For få egnede rum til stikprøven, mangler:</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>I alt %1</translation>
    </message>
    <message>
        <source>Total Area</source>
        <translation>Samlet areal</translation>
    </message>
    <message>
        <source>Total Rooms</source>
        <translation>Rum i alt</translation>
    </message>
    <message>
        <source>Total [%1%2]</source>
        <translation>I alt [%1%2]</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Dage pr. år i alt</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Samlet tid brugt: %1</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Uger pr. år i alt</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>I alt:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaler</translation>
    </message>
    <message>
        <source>Transparent Rooms</source>
        <translation>Gennemsigtige rum</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Gennemsigtig baggrundsfarve</translation>
    </message>
    <message>
        <source>Tree text sorting (%1)</source>
        <translation>Sortering af trætekster (%1)</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim - CAD graphics</source>
        <translation>Trim - CAD-grafik</translation>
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
        <translation>Trim ikke brugt?</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrunder</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trimarbejde</translation>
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
        <translation>Trimbaserede tidsdata</translation>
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
        <translation>Sand</translation>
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
        <translation>Slå automatisk genberegning FRA</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Slå lag til og fra for synlighed</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Type af tegningsmarkør</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Skaleringstype</translation>
    </message>
    <message>
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>BRUGEREN STANDSEDE DEN IGANGVÆRENDE REPARATION....</translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>BRUGER-ID FINDES IKKE.&#13;
Vælg et andet....</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>Tildelingstilstand kan ikke bruges, mens de synlige tegningsdele går ud over "kunde".&#13;
&#13;
Skift de synlige tegningsniveauer i menuen [Vis] -&gt; [Synlige niveauer].</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan ikke skrive til %1</translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Fjern tildelingen af valgte 'rum'.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Ikke tildelt</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Ikke-tildelt arbejde!</translation>
    </message>
    <message>
        <source>Under:</source>
        <translation>Under:</translation>
    </message>
    <message>
        <source>Underlaying, from current position</source>
        <translation>Underliggende, fra aktuel position</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreget</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>Unikt ID</translation>
    </message>
    <message>
        <source>Unique id  (auto generated)</source>
        <translation>Unikt id  (dannes automatisk)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Enhedssystem</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Enhedsbaseret</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Enhedsomkostning</translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation>Enhedstid</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation>Ukendt ref., kunne ikke tilføjes</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Lås alle omkostninger op</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ulåst</translation>
    </message>
    <message>
        <source>Unprioritized Task</source>
        <translation>Ikke-prioriteret opgave</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Fravælg alle</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Uberørt</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Ubrugt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Update Marked Area And Circumference Fields (from Drawing Data)</source>
        <translation>Opdater markerede areal- og omkredsfelter (fra tegningsdata)</translation>
    </message>
    <message>
        <source>Update Marked Area Fields (from Drawing Data)</source>
        <translation>Opdater markerede arealfelter (fra tegningsdata)</translation>
    </message>
    <message>
        <source>Update Marked Circumference Field (from Drawing Data)</source>
        <translation>Opdater markeret omkredsfelt (fra tegningsdata)</translation>
    </message>
    <message>
        <source>Update States</source>
        <translation>Opdater statusser</translation>
    </message>
    <message>
        <source>Update System&amp;reports</source>
        <translation>O&amp;pdater systemrapporter</translation>
    </message>
    <message>
        <source>Update has been downloaded.&#13;
&#13;
Do you want to update now?&#13;
&#13;
Remember that the program is currently installed on&#13;
%1</source>
        <translation>Opdateringen er downloadet.&#13;
&#13;
Vil du opdatere nu?&#13;
&#13;
Husk at programmet i øjeblikket er installeret i&#13;
%1</translation>
    </message>
    <message>
        <source>Update history:</source>
        <translation>Opdateringshistorik:</translation>
    </message>
    <message>
        <source>Update system reports ?</source>
        <translation>Opdater systemrapporter ?</translation>
    </message>
    <message>
        <source>Updated From File</source>
        <translation>Opdateret fra fil</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Opdateringer</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Opdaterer %1</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Opdatering færdig...</translation>
    </message>
    <message>
        <source>Updating LevelDepartment</source>
        <translation>Opdaterer niveauernes afdelinger</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>Opdaterer ugeplanlægning</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>Opdatering af data er nødvendig</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Opdater database</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Opgrader</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>Opgrader den markerede database - med en sikkerhedskopi af de oprindelige data i en undermappe.</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Øverst til højre</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Brug</translation>
    </message>
    <message>
        <source>Use "%1" as the remote-support client from now on?</source>
        <translation>Brug "%1" som fjernsupportklient fremover?</translation>
    </message>
    <message>
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Brug Kalvoras søgefunktion til at finde ændrede id'er ved at søge efter '(Check ID)*' i navnet.</translation>
    </message>
    <message>
        <source>Use defined ISO-code names</source>
        <translation>Brug definerede navne på ISO-koder</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Brug definerede navne på symbollag</translation>
    </message>
    <message>
        <source>Use local</source>
        <translation>Brug lokal</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Brug lokalt defineret frekv.</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Brug nummer (dørnr.) som primær identifikation (udskrift).</translation>
    </message>
    <message>
        <source>Use the alternative contact names</source>
        <translation>Brug de alternative kontaktnavne</translation>
    </message>
    <message>
        <source>Use the alternative furnish level texts</source>
        <translation>Brug de alternative tekster for møbleringsniveau</translation>
    </message>
    <message>
        <source>Use the alternative level names</source>
        <translation>Brug de alternative niveaunavne</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>Brug de kundespecifikke ISO-kodenavne</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>Brug de kundespecifikke kontaktnavne</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Brug denne som standardmetode for objektet.</translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Brug:  anvendte niveauer</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brugt</translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Anvendte objektsæt</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Bruges af:</translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Anvendt kalender</translation>
    </message>
    <message>
        <source>Used time</source>
        <translation>Brugt tid</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Bruges til at tildele standardtildelingen af arbejde (objekt-/arbejdstype)
Venstreklik for at tildele og højreklik for at fjerne tildelingen.</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Brugt trimrunde</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Brugte trimrunder</translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Brugte/alle</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Brugeradministration</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Brugerdefineret %1</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>Brugerdefineret 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>Brugerdefineret 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>Brugerdefineret 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>Brugerdefineret 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>Brugerdefineret 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>Brugerdefineret 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>Brugerdefineret 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>Brugerdefineret 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>Brugerdefineret 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>Brugerdefineret 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Bruger-ID</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>Bruger-ID:</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Brugerinfo</translation>
    </message>
    <message>
        <source>User O&amp;ptions ...</source>
        <translation>Bruger&amp;indstillinger ...</translation>
    </message>
    <message>
        <source>User based options</source>
        <translation>Brugerbaserede indstillinger</translation>
    </message>
    <message>
        <source>User break</source>
        <translation>Afbrudt af bruger</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Brugerdatabasens informationsfil findes ikke!</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Styring af brugerdatabase</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>User files</source>
        <translation>Brugerfiler</translation>
    </message>
    <message>
        <source>User files location</source>
        <translation>Placering af brugerfiler</translation>
    </message>
    <message>
        <source>User files location:</source>
        <translation>Placering af brugerfiler:</translation>
    </message>
    <message>
        <source>User files path information</source>
        <translation>Information om brugerfilernes sti</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>Brugerindeks</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>Brugerindekset findes allerede!</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Brugerindeks:</translation>
    </message>
    <message>
        <source>User information</source>
        <translation>Brugeroplysninger</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>Brugeren har IKKE TILLADELSE til at ændre data</translation>
    </message>
    <message>
        <source>User is already on-line, please try another...&#13;
&#13;
Do you want to start operation 'Find lazy users' ?</source>
        <translation>Brugeren er allerede online, prøv en anden...&#13;
&#13;
Vil du starte funktionen 'Find dovne brugere' ?</translation>
    </message>
    <message>
        <source>User number</source>
        <translation>Brugernummer</translation>
    </message>
    <message>
        <source>User selection</source>
        <translation>Valg af bruger</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>Bruger-ID</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Users (Department A+B)</source>
        <translation>Brugere (afdeling A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Validér og ret programkoder.</translation>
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
        <translation>Værdi</translation>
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
        <translation>Kontrol gennemført.</translation>
    </message>
    <message>
        <source>Verification completed.</source>
        <translation>Kontrol afsluttet.</translation>
    </message>
    <message>
        <source>Verification could not be completed.</source>
        <translation>Kontrollen kunne ikke afsluttes.</translation>
    </message>
    <message>
        <source>Verification unsuccessful.</source>
        <translation>Kontrollen mislykkedes.</translation>
    </message>
    <message>
        <source>Verified Autoincrement Index</source>
        <translation>Kontrolleret autoincrement-indeks</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bekræft</translation>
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
        <translation>Visning</translation>
    </message>
    <message>
        <source>View &amp;Printsections</source>
        <translation>Vis &amp;udskriftssektioner</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Vis billede</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Vis udskriftssektioner (til/fra)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Vis tegningens egenskaber</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Vis det valgte billede i fuld størrelse.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Synlighed</translation>
    </message>
    <message>
        <source>Visibility Time</source>
        <translation>Visningstid</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>Synligt &amp;gitter</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Synlig DXF-&amp;grafik</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Synlige &amp;hjælpelinjer</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Synlig grafik/billeder</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Synlige niveauer</translation>
    </message>
    <message>
        <source>Visible Room Comments/Notes</source>
        <translation>Synlige rumkommentarer/noter</translation>
    </message>
    <message>
        <source>Visible Room Symbols</source>
        <translation>Synlige rumsymboler</translation>
    </message>
    <message>
        <source>Visible Room Texts</source>
        <translation>Synlige rumtekster</translation>
    </message>
    <message>
        <source>Visible Weekplanning info</source>
        <translation>Synlig ugeplanlægningsinfo</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation>Synlig grafik</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Synlige lag</translation>
    </message>
    <message>
        <source>Visiting Adress</source>
        <translation>Besøgsadresse</translation>
    </message>
    <message>
        <source>Visual Week(s):</source>
        <translation>Viste uge(r):</translation>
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
        <translation>Rumfang</translation>
    </message>
    <message>
        <source>Volume based</source>
        <translation>Volumenbaseret</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Volumenbaseret m/tid</translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>V.P.</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>VÆG</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVARSEL</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>VINDUE</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>VP</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation>VP-frekvenser</translation>
    </message>
    <message>
        <source>WP Parameters</source>
        <translation>VP-parametre</translation>
    </message>
    <message>
        <source>WP model</source>
        <translation>VP-model</translation>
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
        <translation>Venter på svar fra %1 bruger(e)..</translation>
    </message>
    <message>
        <source>Wal</source>
        <translation>Væg</translation>
    </message>
    <message>
        <source>Wal.1</source>
        <translation>Væg.1</translation>
    </message>
    <message>
        <source>Wal.2</source>
        <translation>Væg.2</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Væg</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Vægprocent</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Vægsæt</translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Vægflade</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>Væg-id</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Vægmetode</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Vægnavn</translation>
    </message>
    <message>
        <source>Wall space based</source>
        <translation>Vægarealbaseret</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Vægarealbaseret m/tid</translation>
    </message>
    <message>
        <source>Wall types &amp; methods, including wall based inventory</source>
        <translation>Vægtyper &amp; metoder, inklusive vægbaseret inventar</translation>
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
        <translation>Advarsel! (Kan ikke gemme endnu)</translation>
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
        <translation>Affald/støv/pletter</translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Webadresse</translation>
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
        <translation>Uge</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Uge %1</translation>
    </message>
    <message>
        <source>Week Plan.</source>
        <translation>Ugeplan.</translation>
    </message>
    <message>
        <source>Week Planning</source>
        <translation>Ugeplanlægning</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ugentlig</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation>Valg af ugeplan</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Ugeplanlægning</translation>
    </message>
    <message>
        <source>Weekplanning and frequencies</source>
        <translation>Ugeplanlægning og frekvenser</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Visning af ugeplanlægning</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Uger/år</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'economy area'.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til 'økonomiområdet'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'quality area'.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til 'kvalitetsområdet'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the CAD drawings.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til CAD-tegningerne.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the key figures.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til nøgletallene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the leveldata.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til niveaudata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the modeldata.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til modeldata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the report layouts.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til rapportlayoutene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the system settings.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til systemindstillingerne.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the work planning.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til arbejdsplanlægningen.</translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Hvilke niveauer skal være tilgængelige ved oprettelse af elementer?</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Hvilke perioder instruktionen vedrører:</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Hvilken tekst vises som overskrift på tegning m/mønstre</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Hvilke tidsdata skal medtages i basismodellens beregnede tid</translation>
    </message>
    <message>
        <source>Which worktype(s) the instruction relates to:</source>
        <translation>Hvilke arbejdstyper instruktionen vedrører:</translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>Når et nyt objekt tilknyttes objektdetaljer...</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvid</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Helt ord</translation>
    </message>
    <message>
        <source>Wi&amp;ndow</source>
        <translation>Vin&amp;due</translation>
    </message>
    <message>
        <source>Wide (Visible properties on drawing screen)</source>
        <translation>Bred (synlige egenskaber på tegningsskærmen)</translation>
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
        <translation>Vindue</translation>
    </message>
    <message>
        <source>Window Percentage</source>
        <translation>Vinduesprocent</translation>
    </message>
    <message>
        <source>Window Polish</source>
        <translation>Vinduespolering</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation>Vinduessæt</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Vinduespolering</translation>
    </message>
    <message>
        <source>Window cleaning calculation.</source>
        <translation>Beregning af vinduespolering.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Prioritet for vinduespolering</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation>Data og parametre for vinduespudsning</translation>
    </message>
    <message>
        <source>Window element types &amp; methods</source>
        <translation>Vinduestyper &amp; metoder</translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>Vindues-id</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Vinduesmetode</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Vinduesnavn</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Vinduer</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Windows-godkendelse</translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Vinduesrelaterede data</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Antal vinduer</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Vinduesareal</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Vinduesomkreds</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Frekvensarbejde på vinduer</translation>
    </message>
    <message>
        <source>With/Without Time</source>
        <translation>Med/uden tid</translation>
    </message>
    <message>
        <source>Work Plan</source>
        <translation>Arbejdsplan</translation>
    </message>
    <message>
        <source>Work Planning:</source>
        <translation>Arbejdsplanlægning:</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Arbejdsplaner</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Arbejdstype</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Arbejdsplanlægning</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Arbejdshastighed</translation>
    </message>
    <message>
        <source>Work technical supplementary percentage</source>
        <translation>Arbejdsteknisk tillægsprocent</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Arbejdstype</translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>Arbejds&amp;planer</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Arb.gns.</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Arbejdstype</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Arbejdsdage</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Arbejds</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Arbejdstid</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Arbejdsareal</translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Arbejdsareal, #</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Arbejdsareal, m²</translation>
    </message>
    <message>
        <source>Working months per year</source>
        <translation>Arbejdsmåneder pr. år</translation>
    </message>
    <message>
        <source>Working weeks per year</source>
        <translation>Arbejdsuger pr. år</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Arbejder...</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Arbejdsplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Arbejdsplan X</translation>
    </message>
    <message>
        <source>Workplan connections</source>
        <translation>Tilknytninger til arbejdsplaner</translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Arbejdsplaninfo</translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Arbejdsplanrelaterede omkostninger</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Arbejdsplan(er)</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Arbejdsplaner</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Arbejdsplaners start- og sluttid</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Arbejdsplaner genberegnet.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Arbejdshastighed</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Arbejdshastighed </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Arbejdshastighed og pers. %-tillæg</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Arbejdsstatus</translation>
    </message>
    <message>
        <source>Workstate Overrules Info</source>
        <translation>Arbejdsstatus tilsidesætter info</translation>
    </message>
    <message>
        <source>Workstate to New</source>
        <translation>Arbejdsstatus til Ny</translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation>Arbejdstype</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Filtervalg for arbejdstype</translation>
    </message>
    <message>
        <source>Worktypes and costs</source>
        <translation>Arbejdstyper og omkostninger</translation>
    </message>
    <message>
        <source>Worktypes/Costs</source>
        <translation>Arbejdstyper/omkostninger</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation>X-koordinater</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>X-værdi (cm)</translation>
    </message>
    <message>
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>XML-fil i en mappe, som alle brugere af Kalvora har adgang til</translation>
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
        <translation>Xon/Xoff-flowkontrol for input</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Xon/Xoff-flowkontrol for output</translation>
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
        <translation>Y-værdi (cm)</translation>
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
        <translation>Du kan kun se data, ikke gemme ændringer.</translation>
    </message>
    <message>
        <source>You can't execute this operation,&#13;
when you are in edit mode!</source>
        <translation>Du kan ikke udføre denne handling,&#13;
når du er i redigeringstilstand!</translation>
    </message>
    <message>
        <source>You don't have access permissions to change database.
&#13;Please contact your local database administrator.
&#13;
&#13;The application will shut down!</source>
        <translation>Du har ikke adgang til at skifte database.
&#13;Kontakt din lokale databaseadministrator.
&#13;
&#13;Programmet lukkes!</translation>
    </message>
    <message>
        <source>You have a newer version of the program installed!</source>
        <translation>Du har en nyere version af programmet installeret!</translation>
    </message>
    <message>
        <source>You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.&#13;
&#13;
Do you want to recalculate now?</source>
        <translation>Du har netop ændret nogle vigtige kundeindstillinger. For at sikre korrekt beregnede tids- og omkostningssummer skal kunden genberegnes.&#13;
&#13;
Vil du genberegne nu?</translation>
    </message>
    <message>
        <source>You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.&#13;
&#13;
Do you want to set these connections now?</source>
        <translation>Du har netop oprettet en kunde. Der er tilknytninger, du skal angive, før du får adgang til basismodeller og kan beregne tid.&#13;
&#13;
Vil du angive disse tilknytninger nu?</translation>
    </message>
    <message>
        <source>You have no access rights to change level data.</source>
        <translation>Du har ingen adgangsrettigheder til at ændre niveaudata.</translation>
    </message>
    <message>
        <source>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</source>
        <translation>Du har valgt nogle specielle valg!&#13;
Er du sikker på, at disse tegningsrelaterede enheder (areal eller omkreds) skal hentes fra basismodellen?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Du har valgt at validere og rette programkoder.&#13;
Det betyder, at alle basismodeller med en "forkert" (for høj) programkode&#13;
ændres til en gyldig og IKKE kan sættes tilbage til den oprindelige.&#13;
&#13;
Vil du stadig fortsætte?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all rooms with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Du har valgt at validere og rette programkoder.&#13;
Det betyder, at alle rum med en "forkert" (for høj) programkode&#13;
ændres til en gyldig og IKKE kan sættes tilbage til den oprindelige.&#13;
&#13;
Vil du stadig fortsætte?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>Du har valgt for mange egenskaber.</translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>Du har den senest udgivne version af programmet installeret!</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>Du skal genstarte programmet, før opdateringen får virkning.</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>Du skal være på fanen "Egenskaber" for at udføre denne handling !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>Du skal vælge ''Vis alle'' opgaver, før&#13;
du ændrer opgaver eller metoder</translation>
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
        <translation>Postnr., by</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;ind</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ud</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>Zoom til &amp;alt</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Zoom &amp;til valgte</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Zoom-% skal være mellem 1 og 5000 %</translation>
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
        <translation>[Enhver værdi]</translation>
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
        <translation>[Ændret]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Slettet]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[Tegning ændret]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Indtast søgetekst her]</translation>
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
        <translation>[Venstreklik] for at se filen i Stifinder.</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation>[Venstreklik] for at se filen i Stifinder.&#13;
[Højreklik] for at åbne filen.</translation>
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
        <translation>[Ikke tilgængelig]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Ikke brugt]</translation>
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
        <translation>[Læs]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Senest brugt]</translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Gennemgået]</translation>
    </message>
    <message>
        <source>[Some]</source>
        <translation>[Nogle]</translation>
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
        <translation>[Arbejdsleder]</translation>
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
        <translation>[Ukendt]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Ulåst]</translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Ubrugt1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Ubrugt2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Ubrugt3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Ubrugt4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Ubrugt5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Ubrugt6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Ubrugt7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Ubrugt8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[A]</translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Brug kundespecifikke overskrifter</translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Østrig</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Færøerne</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankrig</translation>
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
        <translation>Italien</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Holland</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norge</translation>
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
        <translation>Skotland</translation>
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
        <translation>S</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Average</source>
        <translation>Gns.</translation>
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
        <translation>Let</translation>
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
        <translation>Mellemrengøring (periodisk 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Eftersynsrengøring (periodisk 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Hovedrengøring</translation>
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
        <translation>Ugentlig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dage</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Let</translation>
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
        <translation>Mellem</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Eftersyn</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Hovedrengøring</translation>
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
        <translation>Uge</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Loft</translation>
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
        <translation>Ude</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Tillæg</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Væg</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Vind.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halvårlig (2 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Hver fjerde måned (3 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Kvartalsvis (4 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Hver anden måned (6 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Hver anden dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Anden periode</translation>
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
        <translation>Alt let</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventar let</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Blandet: inventar let, gulv grundigt</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Gulv let</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Gulv grundigt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ujævnt: inventar grundigt, gulv let</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventar grundigt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alt grundigt</translation>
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
        <translation>Eft</translation>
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
        <translation>Ug</translation>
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
        <translation>Hver anden dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Hvert andet år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Hver anden måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Hver anden uge</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Hver fjerde måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Hver fjerde uge</translation>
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
        <translation>To gange dagligt</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>To gange om måneden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>To gange om ugen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>To gange om året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Tre gange om året</translation>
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
        <translation>Hver sjette uge</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Hver tredje uge</translation>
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
        <translation>Rengør</translation>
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
        <translation>Andet 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Andet 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Andet 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Ude</translation>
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
        <translation>Vindue</translation>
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
        <translation>Areal, produktion gns., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Areal, produktion gns., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Areal, produktion gns., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Areal, produktion, gennemsnit, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Areal, produktion, gennemsnit, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Areal, produktion, gennemsnit, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Areal, produktion, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Areal, produktion, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Areal, produktion, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Areal, produktion, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Areal, produktion, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Areal, produktion, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Areal, arbejdsareal, gennemsnit, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Areal, arbejdsareal, gennemsnit, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Areal, arbejdsareal, gennemsnit, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Areal, arbejdsareal, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Areal, arbejdsareal, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Areal, arbejdsareal, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Areal, arbejde gns., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Areal, arbejde gns., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Areal, arbejde gns., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Areal, arbejde, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Areal, arbejde, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Areal, arbejde, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Areal, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Areal, forskel</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Areal, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Areal, netto i alt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basissæt</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basismodel</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Bygningsetage-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Bygningsetage-ID og navn</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Bygningsetage-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Bygningsetagenavn</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Bygningsetagenummer</translation>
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
        <translation>Beregn. omkostninger, kunderelateret</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Beregn. omkostninger, afdelingsrelateret</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Beregn. omkostninger, objekt- og metoderelateret</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Beregn. omkostninger, arbejdsplanrelateret</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Beregn. tid, arealbaseret</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Beregn. tid, daglig frekvens i periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Beregn. tid, daglig frekvens i periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Beregn. tid, daglig frekvens i periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Beregn. tid, inkl. periodisk 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Beregn. tid, inkl. periodisk 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Beregn. tid, inkl. hovedrengøring</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Beregn. tid, objektbaseret</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Beregn. tid, simpel</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Beregn. tid, trimbaseret</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapitelidentifikation</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Omkreds</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Omkostning, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Omkostning, periode 1, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Omkostning, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Omkostning, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Omkostning, periode 2, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Omkostning, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Omkostning, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Omkostning, periode 3, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Omkostning, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Omkostning, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Omkostning, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Omkostning, hovedrengøring</translation>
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
        <translation>Afdeling, Type A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Afd. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Afdeling, Type B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Afd. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Afdeling, Type C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Afd. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Afdeling, Type D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Afd. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Afdeling, Type E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Afd. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Afdeling, Type F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Afd. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Afdeling, Type G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Afd. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Afdeling, Type H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Afd. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Afdeling, Type I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Afd. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Afdeling, Type J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Afd. J</translation>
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
        <translation>Faktor, loft</translation>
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
        <translation>Faktor, udendørsarbejde</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, tillægstid</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, væg</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, vindue</translation>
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
        <translation>Gulvmetode, hovedrengøring, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Gulvmetode, hovedrengøring, metode 2</translation>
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
        <translation>Frekvensprofil, loft</translation>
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
        <translation>Frekvensprofil, udendørsarbejde</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frekvensprofil, tillægstid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frekvensprofil, væg</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frekvensprofil, vindue</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Møbleringsniveau</translation>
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
        <translation>Højde</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygiejneniveau</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygiejnisk rumtype</translation>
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
        <translation>ISO-kode, enhver</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Antal billeder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Billedreferencer</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Godkendte inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Acceptprocent</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Antal inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Ufærdige inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Afviste inspektioner</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Niveautype</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Niveaugrafik</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Niveaubilleder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Lås/lås op</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Låsestatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygiejneprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygiejneprofil, primær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygiejneprofil, sekundær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygiejneprofil, tertiær</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kort navn</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekter på niveau</translation>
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
        <translation>Rumgruppe</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Arbejdsleder</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Arbejdsledere, periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Arbejdsledere, periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Arbejdsledere, periode 3</translation>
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
        <translation>Primært team, hovedrengøring</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Teams, periode 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Teams, periode 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Teams, periode 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tid, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tid, periode 1, total</translation>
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
        <translation>Tid, periode 2, total</translation>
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
        <translation>Tid, periode 3, total</translation>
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
        <translation>Tid, hovedrengøring</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Ikke tildelt arbejde, periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Ikke tildelt arbejde, periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Ikke tildelt arbejde, periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Unikt ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Rumfang</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>VP basismodel</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>VP antal</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>VP areal</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>VP omkreds</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>VP store ruder</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>VP længde</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>VP normale ruder</translation>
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
        <translation>VP små ruder</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>VP bredde</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Vægprocent</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Vægflade</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Vinduesprocent</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbejdsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primær arbejdsplan, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primær arbejdsplan, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primær arbejdsplan, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primær arbejdsplan, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primær arbejdsplan, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primær arbejdsplan, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primær arbejdsplan, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primær arbejdsplan, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primær arbejdsplan, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primær arbejdsplan, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primær arbejdsplan, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primær arbejdsplan, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primær arbejdsplan, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primær arbejdsplan, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primær arbejdsplan, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primær arbejdsplan, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primær arbejdsplan, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primær arbejdsplan, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primær arbejdsplan, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primær arbejdsplan, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primær arbejdsplan, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primær arbejdsplan, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primær arbejdsplan, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primær arbejdsplan, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primær arbejdsplan, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primær arbejdsplan, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primær arbejdsplan, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primær arbejdsplan, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primær arbejdsplan, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primær arbejdsplan, hovedrengøring</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primær arbejdsplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primær arbejdsplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primær arbejdsplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primær arbejdsplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primær arbejdsplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primær arbejdsplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primær arbejdsplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primær arbejdsplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primær arbejdsplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primær arbejdsplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primær arbejdsplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primær arbejdsplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primær arbejdsplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primær arbejdsplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primær arbejdsplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbejdsplaner, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbejdsplaner, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbejdsplaner, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbejdsplaner, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbejdsplaner, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbejdsplaner, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbejdsplaner, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbejdsplaner, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbejdsplaner, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbejdsplaner, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbejdsplaner, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbejdsplaner, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbejdsplaner, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbejdsplaner, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbejdsplaner, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbejdsplaner, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbejdsplaner, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbejdsplaner, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbejdsplaner, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbejdsplaner, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbejdsplaner, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbejdsplaner, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbejdsplaner, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbejdsplaner, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbejdsplaner, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbejdsplaner, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbejdsplaner, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbejdsplaner, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbejdsplaner, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbejdsplaner, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbejdsplaner, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbejdsplaner, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbejdsplaner, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbejdsplaner, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbejdsplaner, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbejdsplaner, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbejdsplaner, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbejdsplaner, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbejdsplaner, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbejdsplaner, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbejdsplaner, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbejdsplaner, per. 3/PT4</translation>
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
        <translation>basismodel</translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>beregnes under ...</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>loft</translation>
    </message>
    <message>
        <source>changed to</source>
        <translation>ændret til</translation>
    </message>
    <message>
        <source>cmin.</source>
        <translation>cmin.</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>omkostninger</translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation>omkostninger pr. m²</translation>
    </message>
    <message>
        <source>days/period</source>
        <translation>dage/periode</translation>
    </message>
    <message>
        <source>days/year</source>
        <translation>dage/år</translation>
    </message>
    <message>
        <source>department</source>
        <translation>afdeling</translation>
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
        <translation>har arbejdsplan med IDX</translation>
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
        <translation>hygiejnisk rumtype</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>hygiejnisk rumtype</translation>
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
        <translation>heraf</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>udendørs</translation>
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
        <translation>pr. %1</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>pr. år</translation>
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
        <translation>prioriteret</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>kvalitetsprofil</translation>
    </message>
    <message>
        <source>referens set to -1</source>
        <translation>reference sat til -1</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>rumgruppe</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>serviceprofil</translation>
    </message>
    <message>
        <source>suppl.time</source>
        <translation>tillægstid</translation>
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
        <translation>vægge</translation>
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
        <translation>arbejdsplan</translation>
    </message>
</context>
</TS>
