<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>	Amount: %1	Shifts: %2	Shifts+: %3</source>
        <translation>	Antal: %1	Skift: %2	Skift+: %3</translation>
    </message>
    <message>
        <source>  Deleting:   %1</source>
        <translation>  Tar bort:   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Beräknar om:   %1</translation>
    </message>
    <message>
        <source>  Total: %1</source>
        <translation>  Totalt: %1</translation>
    </message>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [PT-beroende(*)]</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 markerade objekt</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (oberoende av plantyp)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> Ingen TabCon-drivrutin hittades ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> Ingen ritplatta ansluten ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> Ingen WinTab32-drivrutin hittades ...</translation>
    </message>
    <message>
        <source> [%1 items selected]</source>
        <translation> [%1 poster valda]</translation>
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
Du har markerat en bakgrundsgrafikfil. &#13;
&#13;
Är du säker på att du vill ta bort den här grafikfilen från bakgrunden?</translation>
    </message>
    <message>
        <source>"%1" [Included]</source>
        <translation>"%1" [inkluderad]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>"%1" [ej inkl.]</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" är ingen plantyp för den här kunden: ange en plantyp från 0 till 4 som kunden använder.</translation>
    </message>
    <message>
        <source>"No work" days</source>
        <translation>"Inget arbete"-dagar</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation>% tidsskillnad mellan möbleringsnivåer.</translation>
    </message>
    <message>
        <source>%1
&#13;
&#13;To continue updating reports press Yes, to ignore all errors press Yes To All</source>
        <translation>%1
&#13;
&#13;Tryck på Ja för att fortsätta uppdatera rapporter, eller på Ja till alla för att ignorera alla fel</translation>
    </message>
    <message>
        <source>%1 	 (No Time)</source>
        <translation>%1 	 (ingen tid)</translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Beräknad tid: %2    Återstående tid: %3</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)</source>
        <translation>%1   (%2/sek.)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)      Estimated total time:  %3</source>
        <translation>%1   (%2/sek.)      Beräknad total tid:  %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1  -  Departments</source>
        <translation>%1  -  avdelningar</translation>
    </message>
    <message>
        <source>%1  -  Work Plans</source>
        <translation>%1  -  arbetsplaner</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/s)</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Antal: %2 Tid: %3)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 fritextdel(ar) hittades och togs bort.</translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>%1 inaktiva användare hittades och behandlades.</translation>
    </message>
    <message>
        <source>%1 Note part(s) were found and deleted.</source>
        <translation>%1 anteckningsdel(ar) hittades och togs bort.</translation>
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
        <translation>%1 byte mottagna av %2</translation>
    </message>
    <message>
        <source>%1 department(s) corrected</source>
        <translation>%1 avdelning(ar) rättade</translation>
    </message>
    <message>
        <source>%1 hours per week&#13;
(System Options)</source>
        <translation>%1 timmar per vecka&#13;
(Systemalternativ)</translation>
    </message>
    <message>
        <source>%1 level(s) kept their index: it is used in their list already.</source>
        <translation>%1 nivå(er) behöll sitt index: det används redan i deras lista.</translation>
    </message>
    <message>
        <source>%1 m² per hour</source>
        <translation>%1 m² per timme</translation>
    </message>
    <message>
        <source>%1 m²/hour</source>
        <translation>%1 m²/timme</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, period %2</translation>
    </message>
    <message>
        <source>%1/hour</source>
        <translation>%1/timme</translation>
    </message>
    <message>
        <source>%1/norm.</source>
        <translation>%1/norm.</translation>
    </message>
    <message>
        <source>%1:  (unchanged)</source>
        <translation>%1:  (oförändrad)</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 summor %3 %4</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' är inte ett giltigt tal</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' är okänt</translation>
    </message>
    <message>
        <source>%1: Date&#13;
%2: Time&#13;
%3: Name</source>
        <translation>%1: Datum&#13;
%2: Tid&#13;
%3: Namn</translation>
    </message>
    <message>
        <source>&amp;%1: Plantype %1</source>
        <translation>&amp;%1: Plantyp %1</translation>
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
        <translation>&amp;Behörighetsnivåer...</translation>
    </message>
    <message>
        <source>&amp;Active Plantype</source>
        <translation>Aktiv plan&amp;typ</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Lägg till  ...</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alla</translation>
    </message>
    <message>
        <source>&amp;All Rounds</source>
        <translation>&amp;Alla rundor</translation>
    </message>
    <message>
        <source>&amp;Allow Level Changes</source>
        <translation>&amp;Tillåt nivåändringar</translation>
    </message>
    <message>
        <source>&amp;Assignment ...</source>
        <translation>Till&amp;delning ...</translation>
    </message>
    <message>
        <source>&amp;Average Daily Time/Costs</source>
        <translation>&amp;Genomsnittlig daglig tid/kostnad</translation>
    </message>
    <message>
        <source>&amp;Basis Models ...</source>
        <translation>&amp;Basmodeller ...</translation>
    </message>
    <message>
        <source>&amp;Basis Sets ...</source>
        <translation>Bas&amp;uppsättningar ...</translation>
    </message>
    <message>
        <source>&amp;CMin.</source>
        <translation>&amp;CMin.</translation>
    </message>
    <message>
        <source>&amp;Calculate Areas</source>
        <translation>&amp;Beräkna ytor</translation>
    </message>
    <message>
        <source>&amp;Calendar Definitions ...</source>
        <translation>Ka&amp;lenderdefinitioner ...</translation>
    </message>
    <message>
        <source>&amp;Ceiling</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;Change Customerdatabase ...</source>
        <translation>&amp;Byt kunddatabas ...</translation>
    </message>
    <message>
        <source>&amp;Change Password ...</source>
        <translation>Byt &amp;lösenord ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Customer</source>
        <translation>&amp;Kund</translation>
    </message>
    <message>
        <source>&amp;Customerdatabase Folder ...</source>
        <translation>&amp;Kunddatabasmapp ...</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danska</translation>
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
        <translation>&amp;Databas- och systemalternativ ...</translation>
    </message>
    <message>
        <source>&amp;Default Options</source>
        <translation>S&amp;tandardalternativ</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Departments</source>
        <translation>A&amp;vdelningar</translation>
    </message>
    <message>
        <source>&amp;Drawing Mode</source>
        <translation>&amp;Ritningsläge</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation>&amp;Slå på/av valda lager</translation>
    </message>
    <message>
        <source>&amp;Endcalculation ...</source>
        <translation>&amp;Slutberäkning ...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engelska</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>&amp;Exportera ...</translation>
    </message>
    <message>
        <source>&amp;FTE: Full-time equivalent</source>
        <translation>&amp;FTE: Heltidsekvivalent</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Find ...</source>
        <translation>&amp;Sök ...</translation>
    </message>
    <message>
        <source>&amp;Floor</source>
        <translation>&amp;Golv</translation>
    </message>
    <message>
        <source>&amp;Formulas ...</source>
        <translation>&amp;Formler ...</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Ram på/av</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Franska</translation>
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
        <translation>&amp;Tyska</translation>
    </message>
    <message>
        <source>&amp;Heap Status</source>
        <translation>&amp;Heapstatus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Timmar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorera</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Instructions ...</source>
        <translation>&amp;Instruktioner ...</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventarier</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>In&amp;vertera markering</translation>
    </message>
    <message>
        <source>&amp;Investments ...</source>
        <translation>&amp;Investeringar ...</translation>
    </message>
    <message>
        <source>&amp;Lock / Unlock Level</source>
        <translation>&amp;Lås / lås upp nivå</translation>
    </message>
    <message>
        <source>&amp;Log on as Other User ...</source>
        <translation>&amp;Logga in som annan användare ...</translation>
    </message>
    <message>
        <source>&amp;Manual (Detailed User Guide) ...</source>
        <translation>&amp;Manual (detaljerad användarhandbok) ...</translation>
    </message>
    <message>
        <source>&amp;Materials ...</source>
        <translation>&amp;Material ...</translation>
    </message>
    <message>
        <source>&amp;Methods ...</source>
        <translation>&amp;Metoder ...</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuter</translation>
    </message>
    <message>
        <source>&amp;Next Room</source>
        <translation>&amp;Nästa rum</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norska</translation>
    </message>
    <message>
        <source>&amp;Object Sets ...</source>
        <translation>Objektupps&amp;ättningar ...</translation>
    </message>
    <message>
        <source>&amp;Objects ...</source>
        <translation>&amp;Objekt ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Alternativ ...</translation>
    </message>
    <message>
        <source>&amp;Outdoor Tasks</source>
        <translation>&amp;Utomhusuppgifter</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Panoreringsläge</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>&amp;Period Definitions ...</source>
        <translation>&amp;Perioddefinitioner ...</translation>
    </message>
    <message>
        <source>&amp;Personel</source>
        <translation>Pe&amp;rsonal</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugisiska</translation>
    </message>
    <message>
        <source>&amp;Previous Room</source>
        <translation>&amp;Föregående rum</translation>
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
        <translation>Skriv ut skär&amp;m</translation>
    </message>
    <message>
        <source>&amp;Program Folder ...</source>
        <translation>&amp;Programmapp ...</translation>
    </message>
    <message>
        <source>&amp;Quality Control</source>
        <translation>Kvali&amp;tetskontroll</translation>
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
        <translation>&amp;Beräkna om ...</translation>
    </message>
    <message>
        <source>&amp;Remote Guest</source>
        <translation>&amp;Fjärrgäst</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>E&amp;rsätt...</translation>
    </message>
    <message>
        <source>&amp;Report Generator ...</source>
        <translation>&amp;Rapportgenerator ...</translation>
    </message>
    <message>
        <source>&amp;Reset Calibration</source>
        <translation>Åter&amp;ställ kalibrering</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>Åter&amp;ställ fixpunkt</translation>
    </message>
    <message>
        <source>&amp;Resultfields ...</source>
        <translation>&amp;Resultatfält ...</translation>
    </message>
    <message>
        <source>&amp;Retrieve Defaults</source>
        <translation>&amp;Hämta standardvärden</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Försök igen</translation>
    </message>
    <message>
        <source>&amp;Room Groups</source>
        <translation>&amp;Rumsgrupper</translation>
    </message>
    <message>
        <source>&amp;Room Groups ...</source>
        <translation>&amp;Rumsgrupper ...</translation>
    </message>
    <message>
        <source>&amp;Room Info</source>
        <translation>Rum&amp;sinfo</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Markera alla</translation>
    </message>
    <message>
        <source>&amp;Selection Mode</source>
        <translation>&amp;Markeringsläge</translation>
    </message>
    <message>
        <source>&amp;Send E-mail ...</source>
        <translation>Skicka &amp;e-post ...</translation>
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
        <translation>Sätt kal&amp;ibrering</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Sätt f&amp;ixpunkt</translation>
    </message>
    <message>
        <source>&amp;Several Rounds</source>
        <translation>&amp;Flera rundor</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Blad</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starta</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>Dra &amp;ifrån yta</translation>
    </message>
    <message>
        <source>&amp;Supplementary Tasks</source>
        <translation>Ti&amp;lläggsuppgifter</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Svenska</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;System Options ...</source>
        <translation>&amp;Systemalternativ ...</translation>
    </message>
    <message>
        <source>&amp;Time Table</source>
        <translation>Tidt&amp;abell</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Verktygsfält</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Å&amp;ngra</translation>
    </message>
    <message>
        <source>&amp;User Administration ...</source>
        <translation>&amp;Användaradministration ...</translation>
    </message>
    <message>
        <source>&amp;Userdatabase Folder ...</source>
        <translation>&amp;Användardatabasmapp ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Vägg</translation>
    </message>
    <message>
        <source>&amp;Weekplanning ...</source>
        <translation>&amp;Veckoplanering ...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Zoom Mode</source>
        <translation>&amp;Zoomläge</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation>'%1' är inte ett giltigt datum och tid</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' är inte ett giltigt flyttal</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' är inte ett giltigt heltal</translation>
    </message>
    <message>
        <source>'No cleaning'</source>
        <translation>'Ingen städning'</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Period %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation>'Period 1'</translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation>'Period 2'</translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation>'Period 3'</translation>
    </message>
    <message>
        <source>( Cleaning Time /</source>
        <translation>( Städtid /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspektion /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Maskin /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Övrigt arbete, t.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Övrigt arbete, t.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Övrigt arbete, t.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Utomhusarbete /</translation>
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
        <translation>( Fönsterputs /</translation>
    </message>
    <message>
        <source>(%1) Selected elements</source>
        <translation>(%1) valda element</translation>
    </message>
    <message>
        <source>(0) Selected elements</source>
        <translation>(0) valda element</translation>
    </message>
    <message>
        <source>(Check ID)</source>
        <translation>(Check ID)</translation>
    </message>
    <message>
        <source>(If any)  Specific workplan(s)/department(s)</source>
        <translation>(I förekommande fall)  Specifika arbetsplaner/avdelningar</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(I förekommande fall) Specifikt urval, typ 1 - Ändra rapportnamnet på rapporten?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(I förekommande fall) Specifikt urval, typ 2 - Ändra rapportnamnet på rapporten?</translation>
    </message>
    <message>
        <source>(No Time)</source>
        <translation>(Ingen tid)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(Ursprungligen baserad på tid)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Några)</translation>
    </message>
    <message>
        <source>(Write down, search, check &amp; correct)</source>
        <translation>(Anteckna, sök, kontrollera &amp; rätta)</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 månad</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 vecka</translation>
    </message>
    <message>
        <source>2 times a year</source>
        <translation>2 gånger per år</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 veckor</translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 gånger per år</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 veckor</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>4 times a year</source>
        <translation>4 gånger per år</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 veckor</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation>400 dpi</translation>
    </message>
    <message>
        <source>6 times a year</source>
        <translation>6 gånger per år</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>&lt; Browse for more ...&gt;</source>
        <translation>&lt; Bläddra efter fler ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Standardanvändare &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Ingen basuppsättning tilldelad &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; Ingen koppling &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No objectset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Ingen objektuppsättning tilldelad &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Finns inte &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; Objektet finns inte! &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Bläddra efter fler ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Arbetsyta  /  arbetstid</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>Det finns redan en databas med samma namn, prova ett annat namn.</translation>
    </message>
    <message>
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>En ny version av Kalvora finns: %1&#13;
&#13;
Vill du ladda ned den nu?</translation>
    </message>
    <message>
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>En viss %1 är vald som filter på de visade rutnätsdata.&#13;
Vill du tillfälligt namnge ritningen efter den valda %2?</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLA</translation>
    </message>
    <message>
        <source>ALL PERIODS (1-3) - Assign Selected Freqs. to "All Periods"</source>
        <translation>ALLA PERIODER (1-3) - Tilldela markerade frekv. till "Alla perioder"</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation>AQL</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Stoppa</translation>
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
        <translation>Beh.nivåer</translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Godkänn bara ett ritat "rum" per registrering.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Acceptansintervall</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Godkänd</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Godkänd utan inspektion</translation>
    </message>
    <message>
        <source>Access Level</source>
        <translation>Behörighetsnivå</translation>
    </message>
    <message>
        <source>Access Level Definitions</source>
        <translation>Definition av behörighetsnivåer</translation>
    </message>
    <message>
        <source>Access info:</source>
        <translation>Behörighetsinfo:</translation>
    </message>
    <message>
        <source>Access level information for current user:</source>
        <translation>Information om behörighetsnivå för aktuell användare:</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Behörighetsnivå:</translation>
    </message>
    <message>
        <source>Access to online update:	Level 9</source>
        <translation>Åtkomst till onlineuppdatering:	Nivå 9</translation>
    </message>
    <message>
        <source>Accomplished</source>
        <translation>Utfört</translation>
    </message>
    <message>
        <source>Accomplished - No colliding id's were found.</source>
        <translation>Utfört - inga kolliderande id:n hittades.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>Enligt beskrivningen i standarden DSF 2451 är kvalitetsprofilen
för låg för hygiennivån hos den valda hygieniska rumstypen.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>Enligt beskrivningen i standarden DSF 2451 passar den valda hygieniska rumstypen
bättre ihop med en annan kvalitetsprofil.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Åtgärd......</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Aktiverad</translation>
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
        <translation>Aktiv yta</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Aktiva rum</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Aktivt slutdatum</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Aktiv nivå</translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Aktiv period</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation>Beräkning med faktiska dagar/veckor/månader</translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Aktuell period</translation>
    </message>
    <message>
        <source>Actual period alternative program id</source>
        <translation>Aktuell period, alternativt program, id</translation>
    </message>
    <message>
        <source>Actual period alternative program name</source>
        <translation>Aktuell period, alternativt program, namn</translation>
    </message>
    <message>
        <source>Actual period average daily cost basis</source>
        <translation>Aktuell period, genomsnittlig daglig kostnad, bas</translation>
    </message>
    <message>
        <source>Actual period average daily cost total</source>
        <translation>Aktuell period, genomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Actual period average daily cost trim</source>
        <translation>Aktuell period, genomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Actual period average daily time basis</source>
        <translation>Aktuell period, genomsnittlig daglig tid, bas</translation>
    </message>
    <message>
        <source>Actual period average daily time total</source>
        <translation>Aktuell period, genomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Actual period average daily time trim</source>
        <translation>Aktuell period, genomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 Name</source>
        <translation>Aktuell period, normal metod 1, namn</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 id</source>
        <translation>Aktuell period, normal metod 1, id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 id</source>
        <translation>Aktuell period, normal metod 2, id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 name</source>
        <translation>Aktuell period, normal metod 2, namn</translation>
    </message>
    <message>
        <source>Actual period program Code</source>
        <translation>Aktuell period, programkod</translation>
    </message>
    <message>
        <source>Actual period program id</source>
        <translation>Aktuell period, program, id</translation>
    </message>
    <message>
        <source>Actual period program name</source>
        <translation>Aktuell period, program, namn</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 id</source>
        <translation>Aktuell period, grundlig metod 1, id</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 name</source>
        <translation>Aktuell period, grundlig metod 1, namn</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 id</source>
        <translation>Aktuell period, grundlig metod 2, id</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 name</source>
        <translation>Aktuell period, grundlig metod 2, namn</translation>
    </message>
    <message>
        <source>Actual period trim method 1 Name</source>
        <translation>Aktuell period, trimmetod 1, namn</translation>
    </message>
    <message>
        <source>Actual period trim method 1 id</source>
        <translation>Aktuell period, trimmetod 1, id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 id</source>
        <translation>Aktuell period, trimmetod 2, id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 name</source>
        <translation>Aktuell period, trimmetod 2, namn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Add Child</source>
        <translation>Lägg till undernivå</translation>
    </message>
    <message>
        <source>Add Free Text Line To Selected</source>
        <translation>Lägg till fritextrad på valda</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Lägg till metoder för flera valda objekt</translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Lägg till anteckningsrad på valda</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Lägg till riskpunkter</translation>
    </message>
    <message>
        <source>Add branch</source>
        <translation>Lägg till filial</translation>
    </message>
    <message>
        <source>Add build.grp.</source>
        <translation>Lägg till byggn.grp.</translation>
    </message>
    <message>
        <source>Add build.part</source>
        <translation>Lägg till byggn.del</translation>
    </message>
    <message>
        <source>Add building</source>
        <translation>Lägg till byggnad</translation>
    </message>
    <message>
        <source>Add changes to the database.</source>
        <translation>Lägg till ändringarna i databasen.</translation>
    </message>
    <message>
        <source>Add country</source>
        <translation>Lägg till land</translation>
    </message>
    <message>
        <source>Add cust.grp.</source>
        <translation>Lägg till kundgrp.</translation>
    </message>
    <message>
        <source>Add cust.part</source>
        <translation>Lägg till kunddel</translation>
    </message>
    <message>
        <source>Add customer</source>
        <translation>Lägg till kund</translation>
    </message>
    <message>
        <source>Add floor</source>
        <translation>Lägg till våning</translation>
    </message>
    <message>
        <source>Add flr.grp.</source>
        <translation>Lägg till vån.grp.</translation>
    </message>
    <message>
        <source>Add flr.part</source>
        <translation>Lägg till våningsdel</translation>
    </message>
    <message>
        <source>Add free text</source>
        <translation>Lägg till fritext</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation>Lägg till metod</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Lägg till metoder för flera valda objekt</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Lägg till anteckning</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Lägg till objekt</translation>
    </message>
    <message>
        <source>Add region</source>
        <translation>Lägg till region</translation>
    </message>
    <message>
        <source>Add space</source>
        <translation>Lägg till rum</translation>
    </message>
    <message>
        <source>Add space grp.</source>
        <translation>Lägg till rumsgrp.</translation>
    </message>
    <message>
        <source>Add space part</source>
        <translation>Lägg till rumsdel</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation>Lägger till rum</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Ytterligare info</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Tilläggskrav</translation>
    </message>
    <message>
        <source>Additional Requirements</source>
        <translation>Tilläggskrav</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Administration Tools</source>
        <translation>Administrationsverktyg</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Adresses</source>
        <translation>Adresser</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>Flik för adresser synlig?</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Alla </translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Alla (*.*)</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Alla (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG-bildfil (*.jpg);;JPEG-bildfil (*.jpeg);;Bitmappar (*.bmp);;Ikoner (*.ico);;Utökade metafiler (*.emf);;Metafiler (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>Alla tillgängliga</translation>
    </message>
    <message>
        <source>All Periods</source>
        <translation>Alla perioder</translation>
    </message>
    <message>
        <source>All Plantypes</source>
        <translation>Alla plantyper</translation>
    </message>
    <message>
        <source>All assigned to workplans.</source>
        <translation>Allt tilldelat arbetsplaner.</translation>
    </message>
    <message>
        <source>All available work</source>
        <translation>Allt tillgängligt arbete</translation>
    </message>
    <message>
        <source>All avg.</source>
        <translation>Alla snitt</translation>
    </message>
    <message>
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Alla data går förlorade, är du säker på att du vill ta bort?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alla filer (*.*)</translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>Alla nivåer?</translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Alla perioder</translation>
    </message>
    <message>
        <source>All plantypes</source>
        <translation>Alla plantyper</translation>
    </message>
    <message>
        <source>All selected customers</source>
        <translation>Alla valda kunder</translation>
    </message>
    <message>
        <source>All selected levels</source>
        <translation>Alla valda nivåer</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alla typer</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>Alla arbetstyper</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Allokerat: %1   Ledigt:%2</translation>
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
        <translation>Alt. programkoder, period %1</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation>Alternativa program, period 1</translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation>Alternativa program, period 2</translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation>Alternativa program, period 3</translation>
    </message>
    <message>
        <source>Alternate SQL User-DB Name</source>
        <translation>Alternativt namn på SQL-användardatabas</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Alternativ programkod, period %1</translation>
    </message>
    <message>
        <source>Alternativ Id</source>
        <translation>Alternativt id</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Alternativt namn</translation>
    </message>
    <message>
        <source>Alternative level names</source>
        <translation>Alternativa nivånamn</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Avrunda alltid nedåt</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Avrunda alltid nedåt (min. 1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Avrunda alltid uppåt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Antal dagar</translation>
    </message>
    <message>
        <source>Amount used</source>
        <translation>Antal som används</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Antal:</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Ett fel uppstod vid anslutning till datakällan med meddelandet:
&#13;%1
&#13;Tryck på OK för att ansluta till en annan, eller Avbryt för att avsluta!</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Ett fel uppstod vid anslutning till datakällan med meddelandet:
&#13;Det finns inget datagränssnitt för denna anslutningstyp.
&#13;Tryck på OK för att ansluta till en annan, eller Avbryt för att avsluta!</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Ett fel uppstod när databasen skulle öppnas:
&#13;
&#13;%1
&#13;
&#13;Tryck på OK för att ansluta till en annan, eller Avbryt för att avsluta!</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>Nu är det tid för den sista bekräftelsen. Alla data går förlorade, är du säker på att du vill ta bort?</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Vinkel: %1°</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Tillämpa korrigering på följande information</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Tillämpar ändringar ...</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Are you sure that "Kalvoras" Main Form settings?</source>
        <translation>Är du säker på att inställningarna för "Kalvora"s huvudfönster ska återställas?</translation>
    </message>
    <message>
        <source>Are you sure that ALL form settings should be deleted from The Registration Database?</source>
        <translation>Är du säker på att ALLA fönsterinställningar ska raderas ur registret?</translation>
    </message>
    <message>
        <source>Are you sure that you want do search (and expand) on ALL customers?</source>
        <translation>Är du säker på att du vill söka (och fälla ut) i ALLA kunder?</translation>
    </message>
    <message>
        <source>Are you sure that you want expand ALL customers?</source>
        <translation>Är du säker på att du vill fälla ut ALLA kunder?</translation>
    </message>
    <message>
        <source>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</source>
        <translation>Är du säker på att du vill byta arbetsplanens plantyp&#13;
från plantyp %1 till %2</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation>Är du säker på att du vill kopiera markerade frekvenser&#13;
till alla andra frekvensprofiler?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation>Är du säker på att du vill kopiera markerade tidsdata&#13;
till alla andra tidskolumner?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation>Är du säker på att du vill ta bort alla markerade&#13;
frekvenser och återställa dem till värdet 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation>Är du säker på att du vill ta bort alla markerade&#13;
tids- och/eller kostnadsfält och återställa dem till värdet 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?&#13;
The affected "rooms" are shown as grayish marked on drawing.</source>
        <translation>Är du säker på att du vill ta bort ritningsdata (inklusive texter) från alla valda nivåer i huvudträdet?&#13;
De berörda "rummen" visas gråaktigt markerade på ritningen.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Är du säker på att du vill ta bort grafiken som är markerad på fliken Ritning?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Är du säker på att du vill ta bort texterna från de valda objekten?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Är du säker på att du vill ta bort den här periodprofilen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Är du säker på att du vill ta bort denna adress?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Är du säker på att du vill ta bort den här kalendern?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>Är du säker på att du vill radera det här takelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this contact?</source>
        <translation>Är du säker på att du vill ta bort denna kontakt?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this digitizer profile?</source>
        <translation>Är du säker på att du vill ta bort denna digitizerprofil?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation>Är du säker på att du vill radera det här golvelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation>Är du säker på att du vill radera den här gruppen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation>Är du säker på att du vill radera det här elementet för inventarier?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation>Är du säker på att du vill radera den här metoden?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Är du säker på att du vill ta bort detta objekt&#13;
och dess anslutna element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation>Är du säker på att du vill radera det här utomhuselementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation>Är du säker på att du vill radera det här tilläggstidselementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation>Är du säker på att du vill radera det här odefinierade elementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this user?</source>
        <translation>Är du säker på att du vill radera den här användaren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation>Är du säker på att du vill radera det här väggelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation>Är du säker på att du vill radera det här fönsterelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to load other user's option settings?</source>
        <translation>Är du säker på att du vill läsa in en annan användares alternativ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Är du säker på att du vill flytta detta objekt&#13;
och dess anslutna element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to print this screen?</source>
        <translation>Är du säker på att du vill skriva ut denna skärm?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the customer-database?</source>
        <translation>Är du säker på att du vill reparera kunddatabasen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the user-database?</source>
        <translation>Är du säker på att du vill reparera användardatabasen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset all option setup to default?</source>
        <translation>Är du säker på att du vill återställa alla alternativ till standard?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Är du säker på att du vill återställa det visade årets arbetsdagar till kalenderdagarna?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Är du säker på att du vill återställa textankaret på de valda objekten?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset workstate for all customer related levels?</source>
        <translation>Är du säker på att du vill återställa arbetsstatus för alla kundrelaterade nivåer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set "ready for updateimport" workstate to all customer related levels?</source>
        <translation>Är du säker på att du vill sätta arbetsstatus "redo för uppdateringsimport" på alla kundrelaterade nivåer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?</source>
        <translation>Är du säker på att du vill sätta/skriva över alla valda nivåers dörrnummer med registrerat id/index?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation>Är du säker på att du vill skapa rumsritningar &#13;
från DXF-lagret:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Är du säker på att du vill läsa in den valda filen igen?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation>Är du säker på att du vill ändra arbetstypskopplingen för alla valda metoder?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation>Är du säker på att du vill ändra arbetstypskopplingen för alla valda objekt?</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Area (%1)</source>
        <translation>Yta (%1)</translation>
    </message>
    <message>
        <source>Area Planning</source>
        <translation>Planering av yta</translation>
    </message>
    <message>
        <source>Area Planning / Work Assignment</source>
        <translation>Planering av yta / tilldelning av arbete</translation>
    </message>
    <message>
        <source>Area and Time columns</source>
        <translation>Kolumner för yta och tid</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Ytbaserad</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Ytbaserade beräkningsdata, min/m²</translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Ytbaserad m/tid</translation>
    </message>
    <message>
        <source>Area brutto</source>
        <translation>Yta brutto</translation>
    </message>
    <message>
        <source>Area details</source>
        <translation>Detaljer om yta</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Yta netto</translation>
    </message>
    <message>
        <source>Area total</source>
        <translation>Yta totalt</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Visa yta</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation>Yta+</translation>
    </message>
    <message>
        <source>Area-/Simple Calc.</source>
        <translation>Yta/enkel beräkn.</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Ytbaserad datarepresentation.</translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Ytbaserade tidsdata</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Yta/omkrets</translation>
    </message>
    <message>
        <source>Area/Prod.</source>
        <translation>Yta/prod.</translation>
    </message>
    <message>
        <source>Area/Prod./Avg.</source>
        <translation>Yta/prod./snitt</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Yta/produkt.</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Yta/produkt.(snitt/dag)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Yta/arb.</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Yta/arb./snitt</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Yta/arbets</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Yta/arbets(snitt/dag)</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Yta:</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Ytbaserad faktor</translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Pilmarkör</translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Fråga vid ogiltig koppling</translation>
    </message>
    <message>
        <source>Ass. Basis</source>
        <translation>Tilld. bas</translation>
    </message>
    <message>
        <source>Ass. Trim</source>
        <translation>Tilld. trim</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Tilldela</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation>Tilldela hygienisk rumstyp:</translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation>Tilldela NIR-profil:</translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation>Tilldela rumsgrupp:</translation>
    </message>
    <message>
        <source>Assign Selected Workplan(s)</source>
        <translation>Tilldela valda arbetsplaner</translation>
    </message>
    <message>
        <source>Assign Symbol</source>
        <translation>Tilldela symbol</translation>
    </message>
    <message>
        <source>Assign To Grouping A</source>
        <translation>Tilldela till gruppering A</translation>
    </message>
    <message>
        <source>Assign To Grouping B</source>
        <translation>Tilldela till gruppering B</translation>
    </message>
    <message>
        <source>Assign Work</source>
        <translation>Tilldela arbete</translation>
    </message>
    <message>
        <source>Assign basismodel:</source>
        <translation>Tilldela basmodell:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Tilldela avdelning:</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Tilldela flera symboler...</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Tilldela kvalitetsprofil:</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Tilldela valda 'rum' till den aktiva arbetsplanen.</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Tilldela det valda rutnätet till de rum som klickas på med penseln.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Tilldela den valda symbolen till ett rum</translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Tilldela serviceprofil:</translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Tilldela till alla objekt-/arbetstyper</translation>
    </message>
    <message>
        <source>Assign work</source>
        <translation>Tilldela arbete</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Tilldela arbetsplan:</translation>
    </message>
    <message>
        <source>Assigned / Planned Work</source>
        <translation>Tilldelat / planerat arbete</translation>
    </message>
    <message>
        <source>Assigned building floors:</source>
        <translation>Tilldelade byggnadsvåningar:</translation>
    </message>
    <message>
        <source>Assigned buildings:</source>
        <translation>Tilldelade byggnader:</translation>
    </message>
    <message>
        <source>Assigned cost groups</source>
        <translation>Tilldelade kostnadsgrupper</translation>
    </message>
    <message>
        <source>Assigned rooms total area:</source>
        <translation>Tilldelade rums totala yta:</translation>
    </message>
    <message>
        <source>Assigned rooms total circumference:</source>
        <translation>Tilldelade rums totala omkrets:</translation>
    </message>
    <message>
        <source>Assigned rooms total height:</source>
        <translation>Tilldelade rums totala höjd:</translation>
    </message>
    <message>
        <source>Assigned rooms total volume:</source>
        <translation>Tilldelade rums totala volym:</translation>
    </message>
    <message>
        <source>Assigned rooms total wallspace:</source>
        <translation>Tilldelade rums totala väggyta:</translation>
    </message>
    <message>
        <source>Assigned totally:</source>
        <translation>Tilldelat totalt:</translation>
    </message>
    <message>
        <source>Assigned with time:</source>
        <translation>Tilldelat med tid:</translation>
    </message>
    <message>
        <source>Assigned work</source>
        <translation>Tilldelat arbete</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Tilldelade arbetsplaner</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Tilldelat:</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Tilldelar</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Tilldelning av "kostnadsgrupp %1" till vissa typer av arbete (objekt-/arbetstyp).
Vänsterklicka för att tilldela och högerklicka för att ta bort tilldelningen.</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</source>
        <translation>Tilldelning av "kostnadsgrupp %1" till vissa typer av arbete (objekt-/arbetstyp).&#13;
Vänsterklicka för att tilldela och högerklicka för att ta bort tilldelningen.</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Tilldelning</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>Tilldelningsfel!</translation>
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
        <translation>Assistentnamn</translation>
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
        <translation>Högst %1 poster kan markeras.</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Autentisering:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Skapa automatiskt</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Autoinspektion</translation>
    </message>
    <message>
        <source>Auto sum</source>
        <translation>Autosumma</translation>
    </message>
    <message>
        <source>Autoincrement Index Found</source>
        <translation>Hittade autoincrement-index</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Automatic Log-in</source>
        <translation>Automatisk inloggning</translation>
    </message>
    <message>
        <source>Automatic Log-in:</source>
        <translation>Automatisk inloggning:</translation>
    </message>
    <message>
        <source>Automatic Log-on with entered ID and Password.&#13;
The default user ID is 9999, with the log-in password the installation set.&#13;
&#13;
(Remember to activate!)</source>
        <translation>Automatisk inloggning med angivet ID och lösenord.&#13;
Standardanvändar-ID är 9999, med det inloggningslösenord som installationen angav.&#13;
&#13;
(Kom ihåg att aktivera!)</translation>
    </message>
    <message>
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Godkänn automatiskt överskrivning av en tidigare skriven fil  -  Varning ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Fyll automatiskt i kravets standardvärde när inspektionen av rummet är klar.</translation>
    </message>
    <message>
        <source>Automatic generate a name for selected period profile.</source>
        <translation>Skapa automatiskt ett namn för den valda periodprofilen.</translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Automatisk inloggning aktiverad...</translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Lägg automatiskt PDF i kundens dokumentmapp om den finns. Annars i databasmappen.</translation>
    </message>
    <message>
        <source>Automatic suggest an door no. on creation.</source>
        <translation>Föreslå automatiskt ett dörrnr. när det skapas.</translation>
    </message>
    <message>
        <source>Automatic suggest an id on creation of rooms.</source>
        <translation>Föreslå automatiskt ett id när rum skapas.</translation>
    </message>
    <message>
        <source>Automatically accept 'delete' actions...</source>
        <translation>Godkänn 'ta bort'-åtgärder automatiskt...</translation>
    </message>
    <message>
        <source>Automatically accept 'drag and drop' actions...</source>
        <translation>Godkänn 'dra och släpp'-åtgärder automatiskt...</translation>
    </message>
    <message>
        <source>Automatically get all the connected methods.</source>
        <translation>Hämta automatiskt alla kopplade metoder.</translation>
    </message>
    <message>
        <source>Automatically get the 'standard methods'.</source>
        <translation>Hämta automatiskt 'standardmetoderna'.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Välj automatiskt det nya rummet efter ritning</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message>
        <source>Automation, Other.........</source>
        <translation>Automatisering, övrigt.........</translation>
    </message>
    <message>
        <source>Automation, other</source>
        <translation>Automatisering, övrigt</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Finns</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Genomsn. daglig tid</translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Snittberäkning</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Genomsnittliga dagliga kostnader</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Genomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Genomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Genomsn. daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily production area</source>
        <translation>Genomsnittlig daglig produktionsyta</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Genomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Average daily time/costs</source>
        <translation>Genomsnittlig daglig tid/kostnad</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Genomsnittlig daglig arbetsyta</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Genomsnittlig daglig arbetsyta, #</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Genomsnittlig daglig arbetsyta, m²</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>Avg. %1/hour</source>
        <translation>Snitt %1/timme</translation>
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
        <translation>Genomsn. daglig tid</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Genomsn. produktion</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>Inväntar resultat</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Axlar, rutnät och stödlinjer</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Backup amounts</source>
        <translation>Antal säkerhetskopior</translation>
    </message>
    <message>
        <source>Backup sets</source>
        <translation>Säkerhetskopieringsuppsättningar</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Säkerhetskopior</translation>
    </message>
    <message>
        <source>Basic round</source>
        <translation>Grundrunda</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>&amp;Basmodeller</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basmodell</translation>
    </message>
    <message>
        <source>Basis Model(s)</source>
        <translation>Basmodell(er)</translation>
    </message>
    <message>
        <source>Basis Models</source>
        <translation>Basmodeller</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Basuppsättning</translation>
    </message>
    <message>
        <source>Basis Set conn.</source>
        <translation>Koppl. basuppsättning</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Basuppsättningar</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Basmodell</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Basmodeller</translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Basarbete</translation>
    </message>
    <message>
        <source>Basis/Shift work</source>
        <translation>Bas-/skiftarbete</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Bas/trim</translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Bas:</translation>
    </message>
    <message>
        <source>Basismodel area-based data representation.</source>
        <translation>Basmodellens ytbaserade datavisning.</translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Konverteringsfil för basmodeller:</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Basmodellens objektbaserade datavisning.</translation>
    </message>
    <message>
        <source>Basismodel simple-based data representation.</source>
        <translation>Basmodellens enkla datavisning.</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation>Basmodeller</translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation>Basmodeller omräknade.</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudhastighet</translation>
    </message>
    <message>
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Eftersom kunden har en eller flera låsta nivåer körs slutberäkningen flera gånger för att få ett exakt resultat.</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Bakom</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmapp</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmappsbilden är ogiltig</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmappar (*.bmp)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation>Byggn.</translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation>Byggn.Sk.</translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation>Byggn.Sk.+</translation>
    </message>
    <message>
        <source>Blending (fade):</source>
        <translation>Toning (fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Toningsfunktion</translation>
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
        <translation>Både bas- och trimarbete</translation>
    </message>
    <message>
        <source>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</source>
        <translation>Fönsterparametrarna används både i basmodellen&#13;
och i basmodellen för fönsterputs.&#13;
&#13;
Observera att denna parameter påverkar båda beräkningarna.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederkant</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Filial</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Flytta längst fram</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Byggnad</translation>
    </message>
    <message>
        <source>Building Floors</source>
        <translation>Byggnadsvåningar</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Byggnadsgrupp</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>Byggnads-ID</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Byggnadsnamn</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Byggnadsdel</translation>
    </message>
    <message>
        <source>Building floor shifts</source>
        <translation>Våningsbyten</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Våningsbyten (+ ned)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Byggnadens våningar</translation>
    </message>
    <message>
        <source>Building group</source>
        <translation>Byggnadsgrupp</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Byggnadsnummer</translation>
    </message>
    <message>
        <source>Building part</source>
        <translation>Byggnadsdel</translation>
    </message>
    <message>
        <source>Building shifts</source>
        <translation>Byggnadsbyten</translation>
    </message>
    <message>
        <source>Building shifts (+ return)</source>
        <translation>Byggnadsbyten (+ retur)</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Byggnader</translation>
    </message>
    <message>
        <source>Buildings, floors and rooms</source>
        <translation>Byggnader, våningar och rum</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>Men avstängt på nivån!</translation>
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
        <translation>Knappar</translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Hoppa över kontrollen av program som körs</translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - axlar, rutnät och stödlinjer.....</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAD - rubriker för rutnätstyper</translation>
    </message>
    <message>
        <source>CAD Drawing</source>
        <translation>CAD-ritning</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>CAD-ritning:</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>CAD-inställningar</translation>
    </message>
    <message>
        <source>CAD Options.........</source>
        <translation>CAD-alternativ.........</translation>
    </message>
    <message>
        <source>CAD options</source>
        <translation>CAD-alternativ</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>CAD-inställningar (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>CEILING</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>Calc. And Draw Details</source>
        <translation>Beräknings- och ritningsdetaljer</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Beräknar ackumulerade parametrar...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Beräknar ackumulerade summor...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Beräknar ackumulerade summor... %1/%2</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Beräkna ytor på/av (professionell / utkast)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Beräkna skala</translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Beräkna alla element (inventarier, vägg osv.) som ytbaserade element (större yta = mer tid)</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Beräkna följande plantyp(er)</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Beräkna längd: Sätt 1:a punkten ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Beräkna längd: Sätt nästa punkt ...</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Beräkna nivå när den ändrats och sparats.</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Beräkna ny skala: Sätt 1:a punkten ... (på digitizern)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Beräkna ny skala: Sätt 2:a punkten ... (på digitizern)</translation>
    </message>
    <message>
        <source>Calculate object as area-based</source>
        <translation>Beräkna objektet efter yta</translation>
    </message>
    <message>
        <source>Calculate objects as area-based time</source>
        <translation>Beräkna objekt som ytbaserad tid</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beräkning</translation>
    </message>
    <message>
        <source>Calculation - Other</source>
        <translation>Beräkning - övrigt</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Beräkning - produktion</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Beräkningsdata</translation>
    </message>
    <message>
        <source>Calculation factor</source>
        <translation>Beräkningsfaktor</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>Beräkning av gemensam yta sker ...</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Beräkningsalternativ</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Kalenderdagar</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendrar</translation>
    </message>
    <message>
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Kalibrering: Sätt 1:a punkten ... (på digitizern)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Kalibrering: Sätt 2:a punkten ... (på digitizern)</translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Den valda nivån kan inte flyttas. Den har samma användar-ID som en annan under "Ny överordnad".</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation>Kan inte infoga bladreferens!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cannot back up the database to %1: %2</source>
        <translation>Kan inte säkerhetskopiera databasen till %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation>Det går inte att skapa filen "%1". %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Det går inte att öppna filen "%1". %2</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Kan inte läsa %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan inte skriva %1</translation>
    </message>
    <message>
        <source>Cannot write the file. %1</source>
        <translation>Filen kan inte skrivas. %1</translation>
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
        <translation>Takuppsättning</translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>Tak-id</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Takmetod</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Taknamn</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Taktyper &amp; metoder, inklusive takbaserade inventarier</translation>
    </message>
    <message>
        <source>Cell place outside the sheet: %1</source>
        <translation>Cellens plats ligger utanför bladet: %1</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Ändra bakgrund</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Ändra färg(er) a&amp;utomatiskt</translation>
    </message>
    <message>
        <source>Change Connection Info</source>
        <translation>Ändra kopplingsinfo</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Byt kunddatabas</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Change ISO Codes</source>
        <translation>Ändra ISO-koder</translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Byt lösen&amp;ord</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Change Plantype Connection (Be aware)</source>
        <translation>Byt plantypskoppling (var försiktig)</translation>
    </message>
    <message>
        <source>Change Tabsheet Position to...</source>
        <translation>Flytta flikarna till...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Ändra flikarnas stil till...</translation>
    </message>
    <message>
        <source>Change Time &amp;Format</source>
        <translation>Ändra tids&amp;format</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation>Ändra tidsformat</translation>
    </message>
    <message>
        <source>Change User&amp;database ...</source>
        <translation>Byt användar&amp;databas ...</translation>
    </message>
    <message>
        <source>Change User-database</source>
        <translation>Byt användardatabas</translation>
    </message>
    <message>
        <source>Change User-database (Current: %1)</source>
        <translation>Byt användardatabas (aktuell: %1)</translation>
    </message>
    <message>
        <source>Change User-database (Server)  (Current: %1)</source>
        <translation>Byt användardatabas (server)  (aktuell: %1)</translation>
    </message>
    <message>
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Ändra arbetstyp (för valda objekt)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Ändra arbetstyp (för valda metoder)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Ändra bakgrund</translation>
    </message>
    <message>
        <source>Change customer database location</source>
        <translation>Ändra plats för kunddatabasen</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Ändringsmapp:</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Ändra teckensnitt</translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Ändra teckensnitt...</translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Ändra format</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Rätta felaktiga programkoder?</translation>
    </message>
    <message>
        <source>Change names</source>
        <translation>Ändra namn</translation>
    </message>
    <message>
        <source>Change object relations</source>
        <translation>Ändra objektrelationer</translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Byt eller skapa en ny kunddatabas</translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Ändra visningsläge</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Ändra textinfo på rum som inte omfattas&#13;
av ett "specifikt" urval nedan.</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Ändra användarindexet</translation>
    </message>
    <message>
        <source>Change the calendar year.</source>
        <translation>Byt kalenderår.</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Byt tidsformat (kan ändras i användarinställningarna)</translation>
    </message>
    <message>
        <source>Change timeformat</source>
        <translation>Byt tidsformat</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Byt till ID</translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Ändra plats för användardatabasen</translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Ändra värde</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändra...</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Gjorda ändringar</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Ändringar som påverkar totalberäkningen har gjorts.&#13;
Beräkna om kunden?</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Ändring av ritningens yta/ytor ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Ändring av ritningskvalitet ...</translation>
    </message>
    <message>
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Ändring av info påverkar alla kundrelaterade nivåer!&#13;
Är det korrekt?</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Tecken</translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>Kontrollera HKEY_CLASSES_ROOT efter SQLOLEDB-enumeratorer</translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Kontrollera unika index</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Check/correct for "Unique indexes" on levels</source>
        <translation>Kontrollera/rätta "unika index" på nivåer</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerar</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Kontrollerar data...</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>Kontrollerar unika index</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Söker efter uppdateringar på webbplatsen.  Vänta...</translation>
    </message>
    <message>
        <source>Checkmark(s)</source>
        <translation>Bock(ar)</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation>Bock(ar) som krävs för acceptans.</translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation>Bockar</translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation>Välj hur infogningen av elementet ska hanteras:</translation>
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
        <translation>Omkretsbaserad</translation>
    </message>
    <message>
        <source>Circumference based w/time</source>
        <translation>Omkretsbaserad m/tid</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Städdagar</translation>
    </message>
    <message>
        <source>Clean.days, act.per.</source>
        <translation>Städdagar, akt.per.</translation>
    </message>
    <message>
        <source>Clean.days, period 1</source>
        <translation>Städdagar, period 1</translation>
    </message>
    <message>
        <source>Clean.days, period 2</source>
        <translation>Städdagar, period 2</translation>
    </message>
    <message>
        <source>Clean.days, period 3</source>
        <translation>Städdagar, period 3</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Städning</translation>
    </message>
    <message>
        <source>Cleaning Areal</source>
        <translation>Städyta</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Städdagar</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Städrunda</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Städdagar</translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Städteknisk tilläggsprocent</translation>
    </message>
    <message>
        <source>Cleaning, Technical, Machine</source>
        <translation>Städning, teknisk, maskin</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Clear Workstate</source>
        <translation>Rensa arbetsstatus</translation>
    </message>
    <message>
        <source>Clear Workstate (Customer and all sub levels)</source>
        <translation>Rensa arbetsstatus (kund och alla undernivåer)</translation>
    </message>
    <message>
        <source>Clear Workstate (incl. sub levels)</source>
        <translation>Rensa arbetsstatus (inkl. undernivåer)</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation>Rensa alla markerade</translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Rensa sökresultat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Close the Kalvora</source>
        <translation>Stäng Kalvora</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Stäng fönstret</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Stäng den valda digitizerprofilen</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Stängt</translation>
    </message>
    <message>
        <source>Cmin</source>
        <translation>Cmin</translation>
    </message>
    <message>
        <source>Cmin - Centi minutes</source>
        <translation>Cmin - centiminuter</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Col width</source>
        <translation>Kolumnbredd</translation>
    </message>
    <message>
        <source>Col width...</source>
        <translation>Kolumnbredd...</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Fäll ihop</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Färgtilldelning (automatisk)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Färg på/av</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Färgskala - från vald till nedersta posten</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Färgskala - från översta till nedersta posten</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Färgskala - från översta till vald post</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Färgskala - från översta via vald (referenspunkt) till nedersta posten</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Färger (F/B)</translation>
    </message>
    <message>
        <source>Column count</source>
        <translation>Antal kolumner</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Antal kolumner...</translation>
    </message>
    <message>
        <source>Column(s)</source>
        <translation>Kolumn(er)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Kolumn(er):</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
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
        <translation>Kommaavgränsade filer (*.csv);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comment/Link</source>
        <translation>Kommentar/länk</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Kommentar/anteckning</translation>
    </message>
    <message>
        <source>CommentField</source>
        <translation>Kommentarsfält</translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Kommentarer &amp; anteckningar</translation>
    </message>
    <message>
        <source>Comments and notes</source>
        <translation>Kommentarer och anteckningar</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Beräkning av gemensam yta</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>Gemensam yta beräknas på:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Confirm to save the changes to the properties?</source>
        <translation>Bekräfta att ändringarna av egenskaperna ska sparas?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Connected levels:</source>
        <translation>Kopplade nivåer:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Koppling</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Anslutningsegenskaper</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Anslutning:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kopplingar</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Kopplingar mellan basmodellens metoder och golv.</translation>
    </message>
    <message>
        <source>Consultant</source>
        <translation>Konsult</translation>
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
        <translation>Kontaktuppgifter</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Kontakttyper</translation>
    </message>
    <message>
        <source>Contact names</source>
        <translation>Kontaktnamn</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Kontakta din produktsupport och starta om programmet.</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Flik för kontakter synlig?</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Fortsät&amp;t ritning</translation>
    </message>
    <message>
        <source>Convert From File</source>
        <translation>Konvertera från fil</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy (and overwrite) doornumber</source>
        <translation>Kopiera (och skriv över) dörrnummer</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Kopiera - Markerad text i PDF-läsaren kan kopieras till urklipp.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Kopiera ritning till nivå</translation>
    </message>
    <message>
        <source>Copy Methods From PlanType %1</source>
        <translation>Kopiera metoder från plantyp %1</translation>
    </message>
    <message>
        <source>Copy Object Details From Another Basismodel</source>
        <translation>Kopiera objektdetaljer från en annan basmodell</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Kopiera objektdetaljer från denna basmodell</translation>
    </message>
    <message>
        <source>Copy Object Details From Workplan</source>
        <translation>Kopiera objektdetaljer från arbetsplan</translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Kopiera plantyper</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Kopiera den valda basmodellens objektdetaljer till alla valda basmodeller (i denna vy).</translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Kopiera den valda arbetsplanens objektdetaljer till alla valda arbetsplaner (i den här vyn).</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Kopiera till Urklipp</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiera allt</translation>
    </message>
    <message>
        <source>Copy following informations</source>
        <translation>Kopiera följande information</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Kopiera frekvenser</translation>
    </message>
    <message>
        <source>Copy info to the following plantype(s)</source>
        <translation>Kopiera info till följande plantyp(er)</translation>
    </message>
    <message>
        <source>Copy plantype info</source>
        <translation>Kopiera plantypsinfo</translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation>Kopiera markerade</translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation>Kopiera markerade frekvenser till alla andra frekvenskolumner</translation>
    </message>
    <message>
        <source>Copy selected levels id to (door)number</source>
        <translation>Kopiera valda nivåers id till (dörr)nummer</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation>Kopiera markerade tidsdata till alla andra tidskolumner</translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation>Kopiera markerade till frekvenskolumn</translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation>Kopiera markerade till tidskolumn %1</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopierar</translation>
    </message>
    <message>
        <source>Copying database, this may take several minutes.</source>
        <translation>Kopierar databasen, det kan ta flera minuter.</translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Kopiering av plantypsdata påverkar alla kundrelaterade nivåer!&#13;
Är det korrekt?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Kopierar... (tryck Esc för att avbryta)</translation>
    </message>
    <message>
        <source>Correct info on following plantype(s)</source>
        <translation>Rätta info för följande plantyp(er)</translation>
    </message>
    <message>
        <source>Correct service info on corrention</source>
        <translation>Rätta serviceinfo vid korrigering</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrigering</translation>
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
        <translation>Kostnad per timme för aktuell kunds "kostnadsgrupp %1"</translation>
    </message>
    <message>
        <source>Cost per hour for current departments "Cost Group %1"</source>
        <translation>Kostnad per timme för den aktuella avdelningens "kostnadsgrupp %1"</translation>
    </message>
    <message>
        <source>Cost per hour for current workplans "Cost Group %1"</source>
        <translation>Kostnad per timme för den aktuella arbetsplanens "kostnadsgrupp %1"</translation>
    </message>
    <message>
        <source>Cost, basis</source>
        <translation>Kostnad, bas</translation>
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
        <translation>Kostnad/timme</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation>Kostnad/runda</translation>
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
        <translation>Kostnad per 2 veckor</translation>
    </message>
    <message>
        <source>Costs per 2 weeks_Short</source>
        <translation>Kostnad/2 veckor</translation>
    </message>
    <message>
        <source>Costs per 3 weeks</source>
        <translation>Kostnad per 3 veckor</translation>
    </message>
    <message>
        <source>Costs per 3 weeks_Short</source>
        <translation>Kostnad/3 veckor</translation>
    </message>
    <message>
        <source>Costs per 4 weeks</source>
        <translation>Kostnad per 4 veckor</translation>
    </message>
    <message>
        <source>Costs per 4 weeks_Short</source>
        <translation>Kostnad/4 veckor</translation>
    </message>
    <message>
        <source>Costs per cleaningday</source>
        <translation>Kostnad per städdag</translation>
    </message>
    <message>
        <source>Costs per cleaningday_Short</source>
        <translation>Kostnad/städdag</translation>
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
        <translation>Kostnad per månad</translation>
    </message>
    <message>
        <source>Costs per month_Short</source>
        <translation>Kostnad/månad</translation>
    </message>
    <message>
        <source>Costs per period</source>
        <translation>Kostnad per period</translation>
    </message>
    <message>
        <source>Costs per period_Short</source>
        <translation>Kostnad/period</translation>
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
        <translation>Kostnad per vecka</translation>
    </message>
    <message>
        <source>Costs per week_Short</source>
        <translation>Kostnad/vecka</translation>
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
        <translation>Kostnader fördelade på perioder, objekt- och arbetstyp</translation>
    </message>
    <message>
        <source>Could not connect to web-server, while attempting to look for updates.&#13;
Please switch off automatic look for updates in system settings, if this continues on every program start.</source>
        <translation>Kunde inte ansluta till webbservern vid sökning efter uppdateringar.&#13;
Stäng av automatisk sökning efter uppdateringar i systeminställningarna om detta händer vid varje programstart.</translation>
    </message>
    <message>
        <source>Could not connect to web-server...</source>
        <translation>Kunde inte ansluta till webbservern...</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Count All Dublets</source>
        <translation>Räkna alla dubbletter</translation>
    </message>
    <message>
        <source>Count Dublets Of Selected Unique ID</source>
        <translation>Räkna dubbletter av valt unikt ID</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation>Räknad vid denna punkt</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Räknare:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Skapa en ny databas</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Skapa mapp</translation>
    </message>
    <message>
        <source>Create new Adress</source>
        <translation>Skapa ny adress</translation>
    </message>
    <message>
        <source>Create new Contact</source>
        <translation>Skapa ny kontakt</translation>
    </message>
    <message>
        <source>Create new Object</source>
        <translation>Skapa nytt objekt</translation>
    </message>
    <message>
        <source>Create new room</source>
        <translation>Skapa nytt rum</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Skapa rum med ritning från det aktiva DXF-lagret med "slutna polylinjer"</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Skapa ny nivå</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Skapad:</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Skapad: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Skapa rum från DXF</translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Skapar en ny mapp</translation>
    </message>
    <message>
        <source>Creating customer record from default data...</source>
        <translation>Skapar kundpost från standarddata...</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterier</translation>
    </message>
    <message>
        <source>Cross cursor</source>
        <translation>Korsmarkör</translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Cts-flödeskontroll för utdata</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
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
        <translation>Nuvarande</translation>
    </message>
    <message>
        <source>Current DB:</source>
        <translation>Aktuell DB:</translation>
    </message>
    <message>
        <source>Current DB: %1</source>
        <translation>Aktuell DB: %1</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Nuvarande yta</translation>
    </message>
    <message>
        <source>Current basis model set:</source>
        <translation>Aktuell basmodelluppsättning:</translation>
    </message>
    <message>
        <source>Current connection to digitizer:</source>
        <translation>Aktuell anslutning till digitizer:</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Dagens datum</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Aktuell plats:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Aktuellt objekt</translation>
    </message>
    <message>
        <source>Current selected customer</source>
        <translation>Aktuell vald kund</translation>
    </message>
    <message>
        <source>Current selected level</source>
        <translation>Aktuell vald nivå</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Aktuell uppsättning:</translation>
    </message>
    <message>
        <source>Current status</source>
        <translation>Aktuell status</translation>
    </message>
    <message>
        <source>Current userdatabase information:</source>
        <translation>Information om aktuell användardatabas:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Customer Bound</source>
        <translation>Kundbunden</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Kundkorrigeringscenter</translation>
    </message>
    <message>
        <source>Customer Group</source>
        <translation>Kundgrupp</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kund-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundnamn</translation>
    </message>
    <message>
        <source>Customer Options</source>
        <translation>Kundalternativ</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Kunddel</translation>
    </message>
    <message>
        <source>Customer Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the cusomer related documents.</source>
        <translation>Kundens mapp.&#13;
&#13;
[Vänsterklick] Öppna mappen för att se filerna i den.&#13;
[Högerklick] Välj mappen för kundens dokument.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Kundsökning</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Kunden saknar nödvändiga kopplingar</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>Kunddatabasens informationsfil finns inte!</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Kunddatabas:
%1</translation>
    </message>
    <message>
        <source>Customer group</source>
        <translation>Kundgrupp</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>Customer part</source>
        <translation>Kunddel</translation>
    </message>
    <message>
        <source>Customer related</source>
        <translation>Kundrelaterad</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Kundspecifika ISO-kodnamn</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Kundspecifika kontaktnamn</translation>
    </message>
    <message>
        <source>Customer related costs</source>
        <translation>Kundrelaterade kostnader</translation>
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
        <translation>Mapp för kundens bilder/foton.&#13;
&#13;
[Vänsterklick] Öppna mappen för att se filerna i den.&#13;
[Högerklick] Välj mappen för kundens bilder/foton.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Cut not copy a file, try again.</source>
        <translation>Det gick inte att kopiera en fil, försök igen.</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation>Klipper ut... (tryck Esc för att avbryta)</translation>
    </message>
    <message>
        <source>D&amp;rawing</source>
        <translation>R&amp;itning</translation>
    </message>
    <message>
        <source>D&amp;utch</source>
        <translation>Nederl&amp;ändska</translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>STANDARDINSTÄLLNINGAR</translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>BORTTAGNING</translation>
    </message>
    <message>
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>BORTTAGNING AV BAKGRUNDSGRAFIKFIL</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>BORTTAGNING AV GRAFIK FÖR DET MARKERADE I HUVUDTRÄDET</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>DXF-ritning (*.DXF)</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Danish long date</source>
        <translation>Dansk lång datum</translation>
    </message>
    <message>
        <source>Danish short date</source>
        <translation>Dansk kort datum</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Gör valda nivåer mörkare medan rutnätet är på.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databitar</translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Datareparation</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Dataanslutning</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Dataanslutning - välj en kunddatabas...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Dataanslutning - välj en server...</translation>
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
&#13;kommer från en äldre version av Kalvora.
&#13;Data uppdateras till den version som krävs.
&#13;
&#13;För att undvika fel ska du se till att du har en säkerhetskopia av dessa data.
&#13;Fortsätt inte förrän du är säker !!
&#13;
&#13;Kalvora försöker också skapa en säkerhetskopia,
&#13;Säkerhetskopian placeras i
&#13;#d#
&#13;
&#13;MEN ANVÄND INTE DENNA SOM ENDA SÄKERHETSKOPIA !!
&#13;Brinlow frånsäger sig allt ansvar för dataförlust
&#13;till följd av uppdateringen. Du gör detta på eget ansvar!
&#13;
&#13;SE DÄRFÖR TILL ATT DU HAR EN EGEN SÄKERHETSKOPIA INNAN DU FORTSÄTTER !!</translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Data beräknas som m²-baserade data.</translation>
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
        <translation>Data flyttas till en annan kund eller en annan relation.&#13;
Relationen till avdelnings- och arbetsplandata går förlorad !!!&#13;
&#13;
DATA KOPIERAS: För att data inte ska skadas kopierar vi dem i stället för att flytta dem.&#13;
Ta bort originaldata efteråt.&#13;
&#13;
Är du säker på att du vill flytta dessa data&#13;
och deras anslutna element?</translation>
    </message>
    <message>
        <source>Database Dates</source>
        <translation>Databasdatum</translation>
    </message>
    <message>
        <source>Database Object Information</source>
        <translation>Information om databasobjekt</translation>
    </message>
    <message>
        <source>Database Options - Contacts.........</source>
        <translation>Databasalternativ - kontakter.........</translation>
    </message>
    <message>
        <source>Database Options - Furnish levels.........</source>
        <translation>Databasalternativ - möbleringsnivåer.........</translation>
    </message>
    <message>
        <source>Database Options - ISO codes.........</source>
        <translation>Databasalternativ - ISO-koder.........</translation>
    </message>
    <message>
        <source>Database Options - Symbol Layers.........</source>
        <translation>Databasalternativ - symbollager.........</translation>
    </message>
    <message>
        <source>Database Options.........</source>
        <translation>Databasalternativ.........</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Databasreparationsverktyg</translation>
    </message>
    <message>
        <source>Database management</source>
        <translation>Databashantering</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Databasalternativ</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Databas:</translation>
    </message>
    <message>
        <source>Databases on other servers can't be deleted.</source>
        <translation>Databaser på andra servrar kan inte tas bort.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>Datum-id  (t.ex. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Datummask</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Datum: #1   Tid: #2   /#3</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dag(ar)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagar</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Dagar per år</translation>
    </message>
    <message>
        <source>Days per. year</source>
        <translation>Dagar per år</translation>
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
        <translation>Standardalternativ för &amp;kund ...</translation>
    </message>
    <message>
        <source>Default &amp;User Options ...</source>
        <translation>Standardalternativ för anv&amp;ändare ...</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Lista över standardteckensnitt</translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Standardvärde</translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation>Standardbock(ar):</translation>
    </message>
    <message>
        <source>Default object-/worktypes</source>
        <translation>Standardobjekt-/arbetstyper</translation>
    </message>
    <message>
        <source>Default room texts</source>
        <translation>Standardtexter för rum</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Förvalt värde:</translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Standardtilldelning av arbete</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Defaults for this page</source>
        <translation>Standardvärden för denna sida</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Standardvärden för alla sidor</translation>
    </message>
    <message>
        <source>Defined On Workplan</source>
        <translation>Definierat i arbetsplan</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitioner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete %1 in %2 folder(s)?</source>
        <translation>Radera %1 i %2 mapp(ar)?</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Ta bort (Del)</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Ta bort ALLA ritningsdata i valda rum</translation>
    </message>
    <message>
        <source>Delete ALL found files</source>
        <translation>Radera ALLA hittade filer</translation>
    </message>
    <message>
        <source>Delete All Formsettings (Placement etc.)</source>
        <translation>Radera alla fönsterinställningar (placering m.m.)</translation>
    </message>
    <message>
        <source>Delete Drawing</source>
        <translation>Ta bort ritning</translation>
    </message>
    <message>
        <source>Delete Last Point</source>
        <translation>Ta bort sista punkten</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Ta bort sektion</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Ta bort markerade</translation>
    </message>
    <message>
        <source>Delete Specific Note Line From Selected</source>
        <translation>Ta bort viss anteckningsrad från valda</translation>
    </message>
    <message>
        <source>Delete all objects of the %1 marked levels? This cannot be undone.</source>
        <translation>Ta bort alla objekt på de %1 markerade nivåerna? Detta kan inte ångras.</translation>
    </message>
    <message>
        <source>Delete comment information</source>
        <translation>Ta bort kommentarsinformation</translation>
    </message>
    <message>
        <source>Delete connection to picture.</source>
        <translation>Ta bort kopplingen till bilden.</translation>
    </message>
    <message>
        <source>Delete current selected Adress</source>
        <translation>Ta bort den markerade adressen</translation>
    </message>
    <message>
        <source>Delete current selected Contact</source>
        <translation>Ta bort den markerade kontakten</translation>
    </message>
    <message>
        <source>Delete current selected object</source>
        <translation>Ta bort det markerade objektet</translation>
    </message>
    <message>
        <source>Delete database(es)</source>
        <translation>Ta bort databas(er)</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Ta bort fritextinformation</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Ta bort ogiltiga kopplingar</translation>
    </message>
    <message>
        <source>Delete last point</source>
        <translation>Tar bort den sista punkten</translation>
    </message>
    <message>
        <source>Delete lines from the selected room(s)</source>
        <translation>Ta bort linjer från valda rum</translation>
    </message>
    <message>
        <source>Delete selected file</source>
        <translation>Radera vald fil</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Ta bort blad</translation>
    </message>
    <message>
        <source>Delete specific free drawing text line from selected</source>
        <translation>Ta bort viss fri ritningstextrad från valda</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Ta bort text från valda rum</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Radera användare</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Raderad</translation>
    </message>
    <message>
        <source>Deletes the selected levels drawing data,&#13;
even thou you are not on the drawing tabsheet.</source>
        <translation>Tar bort de valda nivåernas ritningsdata,&#13;
även om du inte är på fliken Ritning.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Tar bort</translation>
    </message>
    <message>
        <source>Deleting Marked Graphics</source>
        <translation>Borttagning av markerad grafik</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Ta bort objekt?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Ta bort markerade</translation>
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
        <translation>Avdelning</translation>
    </message>
    <message>
        <source>Department %1</source>
        <translation>Avdelning %1</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Avdelning A</translation>
    </message>
    <message>
        <source>Department A ID</source>
        <translation>Avdelning A, ID</translation>
    </message>
    <message>
        <source>Department A Name</source>
        <translation>Avdelning A, namn</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Avdelning B</translation>
    </message>
    <message>
        <source>Department B ID</source>
        <translation>Avdelning B, ID</translation>
    </message>
    <message>
        <source>Department B Name</source>
        <translation>Avdelning B, namn</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Avdelning C</translation>
    </message>
    <message>
        <source>Department C ID</source>
        <translation>Avdelning C, ID</translation>
    </message>
    <message>
        <source>Department C Name</source>
        <translation>Avdelning C, namn</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Avdelning D</translation>
    </message>
    <message>
        <source>Department D ID</source>
        <translation>Avdelning D, ID</translation>
    </message>
    <message>
        <source>Department D Name</source>
        <translation>Avdelning D, namn</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Avdelning E</translation>
    </message>
    <message>
        <source>Department E ID</source>
        <translation>Avdelning E, ID</translation>
    </message>
    <message>
        <source>Department E Name</source>
        <translation>Avdelning E, namn</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Avdelning F</translation>
    </message>
    <message>
        <source>Department F ID</source>
        <translation>Avdelning F, ID</translation>
    </message>
    <message>
        <source>Department F Name</source>
        <translation>Avdelning F, namn</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Avdelning G</translation>
    </message>
    <message>
        <source>Department G ID</source>
        <translation>Avdelning G, ID</translation>
    </message>
    <message>
        <source>Department G Name</source>
        <translation>Avdelning G, namn</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Avdelning H</translation>
    </message>
    <message>
        <source>Department H ID</source>
        <translation>Avdelning H, ID</translation>
    </message>
    <message>
        <source>Department H Name</source>
        <translation>Avdelning H, namn</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Avdelning I</translation>
    </message>
    <message>
        <source>Department I ID</source>
        <translation>Avdelning I, ID</translation>
    </message>
    <message>
        <source>Department I Name</source>
        <translation>Avdelning I, namn</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Avdelning J</translation>
    </message>
    <message>
        <source>Department J ID</source>
        <translation>Avdelning J, ID</translation>
    </message>
    <message>
        <source>Department J Name</source>
        <translation>Avdelning J, namn</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Val av avdelning</translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Inställningar för avdelningstypnamn</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Tillägg av avdelning</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Avdelningskoppling</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Avdelningsdata</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Avdelningsfaktor</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Avdelningsfaktorer</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Avdelningsprocent</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Avdelningsrelaterade kostnader</translation>
    </message>
    <message>
        <source>Department, Type %1</source>
        <translation>Avdelning, typ %1</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Avdelningar, typ %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>Beskrivningen är lika med programkoden</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Beskrivningar............</translation>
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
        <translation>Detaljer  [%1 markerade]</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Utv.-alternativ</translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>&amp;Utvecklare</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Alternativ för utvecklare</translation>
    </message>
    <message>
        <source>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</source>
        <translation>Observera skillnad !!
Den valda hygieniska rumstypen skiljer sig från basmodellens inställning.

Dubbelklicka för att hämta inställningarna från basmodellen.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>Observera skillnad !!
Frekvensen skiljer sig från serviceprofilens inställning.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>Observera skillnad !!
Programmet skiljer sig från serviceprofilens inställning.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>Observera skillnad !!
Kvalitetsprofilen skiljer sig från serviceprofilens inställning.</translation>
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
        <translation>Digitizerinställningar</translation>
    </message>
    <message>
        <source>Digitizer button assigning</source>
        <translation>Tilldelning av digitizerknappar</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>Digitizerprofilens ID-nummer</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Digitizerprofilens namn (dubbelklicka för att välja en standardprofil)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizer-inställningar</translation>
    </message>
    <message>
        <source>Dimensions (Area etc.)</source>
        <translation>Mått (yta osv.)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>Mappen eller databasen finns redan!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Disabled, no syncronization</source>
        <translation>Inaktiverad, ingen synkronisering</translation>
    </message>
    <message>
        <source>Disables the blending on "slow" computers.</source>
        <translation>Stänger av toningseffekten på "långsamma" datorer.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frånkopplad</translation>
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
        <translation>Visa rumstexterna (på/av)</translation>
    </message>
    <message>
        <source>Displayed time format.........</source>
        <translation>Visat tidsformat.........</translation>
    </message>
    <message>
        <source>Displayed time/costs formats</source>
        <translation>Visade format för tid/kostnader</translation>
    </message>
    <message>
        <source>Distribution &amp;Key ...</source>
        <translation>Fördelnings&amp;nyckel ...</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division med noll</translation>
    </message>
    <message>
        <source>Do NOT copy to locked levels!</source>
        <translation>Kopiera INTE till låsta nivåer!</translation>
    </message>
    <message>
        <source>Do NOT recalculate locked levels!</source>
        <translation>Beräkna INTE om låsta nivåer!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>Hämta INTE på låsta nivåer!</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Koppla inte automatiskt några metoder.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Gör ingenting</translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Utför std. trimarbete</translation>
    </message>
    <message>
        <source>Do you want to apply changes to the marked rooms?</source>
        <translation>Vill du tillämpa ändringarna på de markerade rummen?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Vill du tilldela symboler till alla markerade rum?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Vill du ändra %1 markerade objekt till: %2?</translation>
    </message>
    <message>
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>Vill du läsa in inställningarna för korta och långa frekvens-&#13;
beskrivningar från dina standardinställningar?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Vill du räkna om ytan/ytorna för de markerade objekten?</translation>
    </message>
    <message>
        <source>Do you want to reset password for the current selected user?
&#13;The password will be %1</source>
        <translation>Vill du återställa lösenordet för den valda användaren?
&#13;Lösenordet blir %1</translation>
    </message>
    <message>
        <source>Do you want to start operation 'Find lazy users' ?</source>
        <translation>Vill du starta åtgärden 'Sök inaktiva användare'?</translation>
    </message>
    <message>
        <source>Do&amp;wnload ...</source>
        <translation>Ladda &amp;ned ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Docka</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Docka bredvid huvudträdet</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Docka till vänster om ritningen</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Docka till höger om ritningen</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Docka igen</translation>
    </message>
    <message>
        <source>Don't include methods</source>
        <translation>Ta inte med metoder</translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Beräkna inte om</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Kör inte urval</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Spara inte kategoriinformation.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Spara inte ändringarna.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Spara inte objekt</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Spara inte information om tilläggstid.</translation>
    </message>
    <message>
        <source>Don't show any warning</source>
        <translation>Visa ingen varning</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>Visa inte detta meddelande igen.</translation>
    </message>
    <message>
        <source>Don't use any trim calculation on customer</source>
        <translation>Använd ingen trimberäkning för kunden</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Klart...</translation>
    </message>
    <message>
        <source>Door no</source>
        <translation>Dörrnr</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Dubbel linje</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation>Dubbletter hittades i NIR-riskpunktsdata i inspektionen - de tas bort före import!</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Download NOT OK</source>
        <translation>Nedladdning INTE OK</translation>
    </message>
    <message>
        <source>Download OK</source>
        <translation>Nedladdning OK</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Ladda ned?</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2 ...</source>
        <translation>Laddar ned fil %1 av %2 ...</translation>
    </message>
    <message>
        <source>Downloading file: %1...</source>
        <translation>Laddar ned fil: %1...</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Utkast</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>Rita &amp;linjer</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>Ri&amp;ta väggar</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Ritning</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Ritningsverktyg</translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Ritningsformat</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Ritningsnamn:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Ritningsegenskaper</translation>
    </message>
    <message>
        <source>Drawing related text</source>
        <translation>Text till ritningen</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Ritning(ar) finns</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Ritning/teckenförklaring</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Ritningar</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Ritad</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Dsr-flödeskontroll för utdata</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr-flödeskontroll för indata</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Exportera till E&amp;xcel ...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>FEL! - Kolumnen används redan!</translation>
    </message>
    <message>
        <source>EXPAND ALL</source>
        <translation>FÄLL UT ALLA</translation>
    </message>
    <message>
        <source>Ec&amp;onomy</source>
        <translation>&amp;Ekonomi</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Ekonomi</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Ekonomi:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Edit Grid</source>
        <translation>Redigera rutnät</translation>
    </message>
    <message>
        <source>Edit Instructions</source>
        <translation>Redigera instruktioner</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Redigera periodprofil </translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Redigera sektion</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation>Redigera blad</translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Redigera rutnät</translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation>Redigera objektmetod</translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation>Redigera objektmetodens tid</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation>Redigera blad</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Redigera...</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Tom sträng</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Aktivera möjligheten att ändra "Inmatningstyp"</translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Aktivera komprimering för mindre filer (tidskrävande)</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation>Aktivera provtagning vid inspektion av ett utrymme med detta tilläggskrav.</translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation>Aktivering</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Slutdatum</translation>
    </message>
    <message>
        <source>Endcalculation</source>
        <translation>Slutberäkning</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Slutberäkning   (%1  %2)  [aktiv plantyp]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Slutberäkningsfaktor</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Det finns en slutberäkningsfaktor för denna plantyp,&#13;
men den är avaktiverad.&#13;
&#13;
Klicka för att aktivera faktorn igen.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Det finns en slutberäkningsfaktor för denna plantyp.&#13;
Klicka för att avaktivera faktorn.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Avslutad</translation>
    </message>
    <message>
        <source>Englich long date</source>
        <translation>Engelsk lång datum</translation>
    </message>
    <message>
        <source>Englich short date</source>
        <translation>Engelsk kort datum</translation>
    </message>
    <message>
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation>Ange namn</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Skriv söktext här...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Error accessing data set</source>
        <translation>Fel vid åtkomst till datamängden</translation>
    </message>
    <message>
        <source>Error asigning data</source>
        <translation>Fel vid tilldelning av data</translation>
    </message>
    <message>
        <source>Error calculate departments times</source>
        <translation>Fel vid beräkning av avdelningens tider</translation>
    </message>
    <message>
        <source>Error changing Alternate SQL User-DB Name!</source>
        <translation>Fel vid ändring av alternativt namn på SQL-användardatabas!</translation>
    </message>
    <message>
        <source>Error color, general errors in input/output</source>
        <translation>Felfärg, allmänna fel i in-/utdata</translation>
    </message>
    <message>
        <source>Error completing job</source>
        <translation>Fel när jobbet skulle slutföras</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>Fel när mappen skulle skapas!</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Fel vid borttagning av alla listor</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Fel vid sökning efter schema för stickprovsnivåer</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Fel vid import.</translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Fel i programinfo!!!!</translation>
    </message>
    <message>
        <source>Error in calculated length</source>
        <translation>Fel i beräknad längd</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Fel i skala</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Fel i sektion</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Fel i val av storlek</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Fel i zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation>Felinfo...</translation>
    </message>
    <message>
        <source>Error loading data, with message:</source>
        <translation>Fel vid inläsning av data, med meddelandet:</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>Fel vid inläsning av listan!</translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Fel vid läsning av ritningen med meddelandet:</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Fel vid omberäkning av nivåer.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Fel vid omberäkning av arbetsplaner.</translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Fel när tider skulle sparas</translation>
    </message>
    <message>
        <source>Error translating the code!</source>
        <translation>Fel vid översättning av koden!</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation>Fel vid ångring!</translation>
    </message>
    <message>
        <source>Error updating Area totals</source>
        <translation>Fel vid uppdatering av summor för yta</translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Fel vid uppdatering av rapporten %1
&#13;Felmeddelande: </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>Fel vid uppdatering av systemrapporterna!
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Fel!!!</translation>
    </message>
    <message>
        <source>Errors Found</source>
        <translation>Hittade fel</translation>
    </message>
    <message>
        <source>Errors Found And Corrected</source>
        <translation>Hittade och rättade fel</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Jämn</translation>
    </message>
    <message>
        <source>Even planning, all</source>
        <translation>Jämn planering, alla</translation>
    </message>
    <message>
        <source>Even planning, selected</source>
        <translation>Jämn planering, valda</translation>
    </message>
    <message>
        <source>Every 14th day</source>
        <translation>Var 14:e dag</translation>
    </message>
    <message>
        <source>Every 2nd day</source>
        <translation>Varannan dag</translation>
    </message>
    <message>
        <source>Every 2nd period</source>
        <translation>Varannan period</translation>
    </message>
    <message>
        <source>Every 3rd period</source>
        <translation>Var 3:e period</translation>
    </message>
    <message>
        <source>Every 4th period</source>
        <translation>Var 4:e period</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Exp</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exempel</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Uteslut arbetsplan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Expires at:</source>
        <translation>Upphör:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Utforskaren</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation>Exportera CAD-inställningar</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>Exportera CAD-inställningar...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>Exportera CAD-inställningar</translation>
    </message>
    <message>
        <source>Export Database Options...</source>
        <translation>Exportera databasalternativ...</translation>
    </message>
    <message>
        <source>Export System Options...</source>
        <translation>Exportera systemalternativ...</translation>
    </message>
    <message>
        <source>Export User Options...</source>
        <translation>Exportera användaralternativ...</translation>
    </message>
    <message>
        <source>Export database options</source>
        <translation>Exportera databasalternativ</translation>
    </message>
    <message>
        <source>Export system options</source>
        <translation>Exportera systemalternativ</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportera...</translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Inspektionsresultat exporterat som CSV</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Framhäv</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Externa ritningar</translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Externa ritningar ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormat</translation>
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
        <translation>MISSLYCKADES !!!</translation>
    </message>
    <message>
        <source>FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>FTE - Full-time Equivalent</source>
        <translation>FTE - heltidsekvivalent</translation>
    </message>
    <message>
        <source>FTE: Full-time equivalent</source>
        <translation>FTE: Heltidsekvivalent</translation>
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
        <translation>Faktor för beräknade takobjekt.</translation>
    </message>
    <message>
        <source>Factor for calculated floor objects.</source>
        <translation>Faktor för beräknade golvobjekt.</translation>
    </message>
    <message>
        <source>Factor for calculated inventory objects.</source>
        <translation>Faktor för beräknade objekt i inventarier.</translation>
    </message>
    <message>
        <source>Factor for calculated outdoor objects.</source>
        <translation>Faktor för beräknade utomhusobjekt.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Faktor för beräknad tilläggstid.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Faktor för beräknade väggobjekt.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Faktor för beräknade fönsterobjekt.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Faktorinfo</translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Faktorinformation</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Faktorer</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Det gick inte att skapa nyckeln %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Det gick inte att ta bort nyckeln %1</translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation>Det gick inte att ta bort värdet '%1'</translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation>Det gick inte att spara registerfilen</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>Det gick inte att ange data för '%1'</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falskt</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fot</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>Fältet '%1' hittades inte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnamn</translation>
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
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Filesize:</source>
        <translation>Filstorlek:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Find &amp;All</source>
        <translation>Sök &amp;alla</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Sök n&amp;ästa</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>Hitta 'lata användare'</translation>
    </message>
    <message>
        <source>Find Customer...</source>
        <translation>Sök kund...</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Sök &amp;första</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Sök inaktiva användare...</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Sök rum som hör till den markerade sektionen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Sök nästa</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>Sök f&amp;öregående</translation>
    </message>
    <message>
        <source>Find file</source>
        <translation>Sök fil</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Rätta problem med "Unikt ID" på kund</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Fixpunkt: Sätt 1:a punkten ... (på skärmen)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Fixpunkt: Sätt 2:a punkten ... (på digitizern)</translation>
    </message>
    <message>
        <source>Flat Buttons</source>
        <translation>Platta knappar</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Byt bakgrunds- och förgrundsfärgerna</translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>Flo.1</source>
        <translation>Golv.1</translation>
    </message>
    <message>
        <source>Flo.2</source>
        <translation>Golv.2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division med noll (flyttal)</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Golv</translation>
    </message>
    <message>
        <source>Floor And Floor Method</source>
        <translation>Golv och golvmetod</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Våningsgrupp</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>Våningens ID</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>Våningens ID</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Våningens namn</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Våningens namn</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Våningsdel</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation>Golvuppsättning</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Golvtyp</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Golvtyp(er)</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation>Golvbunden</translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation>Golvkoppling</translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation>Golvfaktor</translation>
    </message>
    <message>
        <source>Floor group</source>
        <translation>Golvgrupp</translation>
    </message>
    <message>
        <source>Floor id</source>
        <translation>Golv-id</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Golvinfo</translation>
    </message>
    <message>
        <source>Floor info-tab visible?</source>
        <translation>Flik för golvinfo synlig?</translation>
    </message>
    <message>
        <source>Floor method</source>
        <translation>Golvmetod</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Golvmetoder</translation>
    </message>
    <message>
        <source>Floor name</source>
        <translation>Golvnamn</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Våningsnummer</translation>
    </message>
    <message>
        <source>Floor part</source>
        <translation>Golvdel</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Golvtyp</translation>
    </message>
    <message>
        <source>Floor type (plantype independent)</source>
        <translation>Golvtyp (oberoende av plantyp)</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>Golvtyps-id</translation>
    </message>
    <message>
        <source>Floor type name</source>
        <translation>Golvtypsnamn</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Golvtyper</translation>
    </message>
    <message>
        <source>Floor types &amp; methods</source>
        <translation>Golvtyper &amp; metoder</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Golv</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Våningar</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>Golvtypens relation till rum!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Flödeskontroll</translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation>Vån.Sk.</translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation>Vån.Sk.+</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Folder Link</source>
        <translation>Mapplänk</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>Mappen finns INTE !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>Mappen finns och är OK</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappnamn</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Mappsökväg</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Font Size Change (Planning Sums)</source>
        <translation>Ändra teckenstorlek (planeringssummor)</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Teckenfärg</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Teckensnitt.....</translation>
    </message>
    <message>
        <source>For Period(s)</source>
        <translation>För period(er)</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation>Till exempel om en ritning tas bort och rummet tas bort efteråt.</translation>
    </message>
    <message>
        <source>For period(s)</source>
        <translation>För period(er)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Programmet måste startas om för att ändringen ska gälla</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Tvinga ändring av "Unikt ID" på valda nivåer</translation>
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
        <translation>Hittade: %1 &#13;
&#13;
</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Ramfärg</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Ramstil</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Ramtjocklek</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Rambredd</translation>
    </message>
    <message>
        <source>Frame...</source>
        <translation>Ram...</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Ledig</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Fritext</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Fritext</translation>
    </message>
    <message>
        <source>Free time</source>
        <translation>Ledig tid</translation>
    </message>
    <message>
        <source>Free workplan tasks.</source>
        <translation>Lediga arbetsplansuppgifter.</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Ledigt:</translation>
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
        <translation>Frekv./prg.kod-faktor</translation>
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
        <translation>Frekvensmodellkoppling</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation>Frekvensprofilkopplingar</translation>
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
        <translation>Frekvens för tak, id</translation>
    </message>
    <message>
        <source>Frequency ceiling name</source>
        <translation>Frekvens för tak, namn</translation>
    </message>
    <message>
        <source>Frequency floor id</source>
        <translation>Frekvens för golv, id</translation>
    </message>
    <message>
        <source>Frequency floor name</source>
        <translation>Frekvens för golv, namn</translation>
    </message>
    <message>
        <source>Frequency inventory id</source>
        <translation>Frekvens för inventarier, id</translation>
    </message>
    <message>
        <source>Frequency inventory name</source>
        <translation>Frekvens för inventarier, namn</translation>
    </message>
    <message>
        <source>Frequency outdoor id</source>
        <translation>Frekvens för utomhus, id</translation>
    </message>
    <message>
        <source>Frequency outdoor name</source>
        <translation>Frekvens för utomhus, namn</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Frekvensuppdelning</translation>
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
        <translation>Frekvensprofiler för arbetsplanens lokalt definierade objekt/metoder</translation>
    </message>
    <message>
        <source>Frequency suppl.time id</source>
        <translation>Frekvens för tilläggstid, id</translation>
    </message>
    <message>
        <source>Frequency suppl.time name</source>
        <translation>Frekvens för tilläggstid, namn</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Frekvenstexter</translation>
    </message>
    <message>
        <source>Frequency walls id</source>
        <translation>Frekvens för väggar, id</translation>
    </message>
    <message>
        <source>Frequency walls name</source>
        <translation>Frekvens för väggar, namn</translation>
    </message>
    <message>
        <source>Frequency windows id</source>
        <translation>Frekvens för fönster, id</translation>
    </message>
    <message>
        <source>Frequency windows name</source>
        <translation>Frekvens för fönster, namn</translation>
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
        <translation>Från basmodell:</translation>
    </message>
    <message>
        <source>From Workplan:</source>
        <translation>Från arbetsplan:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>Från aktuell position</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>Från frekvens:</translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>Från annan användare</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Från plantyp</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>Från början</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/timme</translation>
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
        <translation>Fäll ihop allt</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Full åtkomst - kan redigeras</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Fullt möblerad</translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Funktionsanrop</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Möblering</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Omöblerad</translation>
    </message>
    <message>
        <source>Furnish level (plantype independent)</source>
        <translation>Möbleringsnivå (oberoende av plantyp)</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation>Tid per möbleringsnivå</translation>
    </message>
    <message>
        <source>Furnish levels</source>
        <translation>Möbleringsnivåer</translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Framtida</translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Gästtyp %1</translation>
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
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>General Options.........</source>
        <translation>Allmänna alternativ.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Allmänna alternativ</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Hämta en standardprofil för digitizer</translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Hämta standardtexter</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Hämta de standarddefinierade texterna.</translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Kom igång (snabb&amp;guide) ...</translation>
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
        <translation>Global ändring</translation>
    </message>
    <message>
        <source>Go to a folder</source>
        <translation>Gå till en mapp</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Graphic Symbols</source>
        <translation>Grafiska symboler</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Grafikegenskaper</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Rutnätstyp</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Rutnätsstorlek %1</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Grupp A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Grupp B</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation>Gruppelement</translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Gruppera/markera inspektioner efter</translation>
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
        <translation>Gäst %1</translation>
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
        <translation>Handskakning</translation>
    </message>
    <message>
        <source>Hardware (Dtr/Dsr)</source>
        <translation>Maskinvara (Dtr/Dsr)</translation>
    </message>
    <message>
        <source>Hardware (Rts/Cts)</source>
        <translation>Maskinvara (Rts/Cts)</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation>Har en eller flera aktiva inspektioner kopplade.&#13;
Om detta är en kopia av originaldatabasen, välj "Nej" för att behålla inspektionsfilerna...&#13;
&#13;
Ska aktiva inspektionsfiler tas bort?</translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>Rubrik</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation>Rubrikteckensnitt</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Höjd (mm)</translation>
    </message>
    <message>
        <source>Height based</source>
        <translation>Höjdbaserad</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Höjdbaserad m/tid</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Hjälp   </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hjälp (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Hjälpindex</translation>
    </message>
    <message>
        <source>Hidden Inspection</source>
        <translation>Dold inspektion</translation>
    </message>
    <message>
        <source>Hide Deleted Levels</source>
        <translation>Dölj borttagna nivåer</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Dölj tid</translation>
    </message>
    <message>
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Dölj undertypsinfo vid utskrift av planritning</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Tips- och informationsrad</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Helgdagar</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Hem&amp;sida ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horisontell</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Hours per week</source>
        <translation>Timmar per vecka</translation>
    </message>
    <message>
        <source>How many levels should be visible</source>
        <translation>Hur många nivåer som ska vara synliga</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>Tim - timmar</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Hygiennivå</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
        <translation>Hygiennivå</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygiennivåer</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>Hyg. RT</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Hygienisk rumstyp(er)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Hygienisk rumstyp</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygienisk rumstyp</translation>
    </message>
    <message>
        <source>Hygienic Roomtypes</source>
        <translation>Hygieniska rumstyper</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Hygienisk rumstyp</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>Hygienisk rumstyps-id</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mportera ...</translation>
    </message>
    <message>
        <source>I&amp;nactivate / Activate Level</source>
        <translation>I&amp;naktivera / aktivera nivå</translation>
    </message>
    <message>
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>Av säkerhetsskäl frågar jag igen. Alla data går förlorade, är du säker på att du vill ta bort?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>ID:t finns redan!</translation>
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
        <translation>INVENTARIER</translation>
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
        <translation>ISO-text 1</translation>
    </message>
    <message>
        <source>ISO Text 2</source>
        <translation>ISO-text 2</translation>
    </message>
    <message>
        <source>ISO Text 3</source>
        <translation>ISO-text 3</translation>
    </message>
    <message>
        <source>ISO Text 4</source>
        <translation>ISO-text 4</translation>
    </message>
    <message>
        <source>ISO Text 5</source>
        <translation>ISO-text 5</translation>
    </message>
    <message>
        <source>ISO Text 6</source>
        <translation>ISO-text 6</translation>
    </message>
    <message>
        <source>ISO Texts</source>
        <translation>ISO-texter</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO-Code(s) present</source>
        <translation>ISO-kod(er) finns</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>ISO-kod</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>ISO-kod %1</translation>
    </message>
    <message>
        <source>ISO-code names</source>
        <translation>ISO-kodnamn</translation>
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
        <translation>Identifiering</translation>
    </message>
    <message>
        <source>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</source>
        <translation>Om toningseffekten in/ut (fading) gör Kalvora långsammare kan den stängas av här.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>Inte alla ok !</translation>
    </message>
    <message>
        <source>Image Folder Link</source>
        <translation>Mapplänk för bilder</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Bild(er) finns</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation>Påverkanstyp</translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation>Påverkanstyp</translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation>Brittiskt enhetssystem (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation>Importera basmodellens objektdetaljer</translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation>Importera CAD-inställningar</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>Importera CAD-inställningar...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>Importera CAD-inställningar</translation>
    </message>
    <message>
        <source>Import Database Options...</source>
        <translation>Importera databasalternativ...</translation>
    </message>
    <message>
        <source>Import Paradox Reports</source>
        <translation>Importera Paradox-rapporter</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Importera Paradox-data...</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Importera systemdata</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Importera systemteckensnitt</translation>
    </message>
    <message>
        <source>Import System Options...</source>
        <translation>Importera systemalternativ...</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Importera systemmönster</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Importera systemets rumstexter</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Importera systemets sektionslayouter</translation>
    </message>
    <message>
        <source>Import User Options...</source>
        <translation>Importera användaralternativ...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation>Importera arbetsplanens objektdetaljer</translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Importera databasalternativ</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Importera systemdata?</translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Importera systemalternativ</translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Importera systemblad...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importera...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Importerar rader från %1</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation>Orenheter</translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation>Orenhet %1</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>Framför</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Inactive Area</source>
        <translation>Inaktiv yta</translation>
    </message>
    <message>
        <source>Inactive Rooms</source>
        <translation>Inaktiva rum</translation>
    </message>
    <message>
        <source>Inactive level</source>
        <translation>Inaktiv nivå</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Tum</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>Ta med 'standard'-metoder</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Ta med alla metoder</translation>
    </message>
    <message>
        <source>Include area-based timedata</source>
        <translation>Ta med ytbaserade tidsdata</translation>
    </message>
    <message>
        <source>Include area-based timedata in calculation of basismodels total time.</source>
        <translation>Ta med ytbaserade tidsdata i beräkningen av basmodellens totala tid.</translation>
    </message>
    <message>
        <source>Include methods (on create)</source>
        <translation>Ta med metoder (vid skapande)</translation>
    </message>
    <message>
        <source>Include object-based timedata</source>
        <translation>Ta med objektbaserade tidsdata</translation>
    </message>
    <message>
        <source>Include object-based timedata in calculation of basismodels total time.</source>
        <translation>Ta med objektbaserade tidsdata i beräkningen av basmodellens totala tid.</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation>Ta bara med rumsgrupper, rum och rumsdelar i resultatet.</translation>
    </message>
    <message>
        <source>Include simple time-based data</source>
        <translation>Ta med enkla tidsbaserade data</translation>
    </message>
    <message>
        <source>Include simple time-based data in calculation of basismodels total time.</source>
        <translation>Ta med enkla tidsbaserade data i beräkningen av basmodellens totala tid.</translation>
    </message>
    <message>
        <source>Include trim-based data in calculation of basismodels total time.</source>
        <translation>Ta med trimbaserade data i beräkningen av basmodellens totala tid.</translation>
    </message>
    <message>
        <source>Include trim-based timedata</source>
        <translation>Ta med trimbaserade tidsdata</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Ta med arbetsplan</translation>
    </message>
    <message>
        <source>Inconsistency Error !</source>
        <translation>Inkonsekvens !</translation>
    </message>
    <message>
        <source>Inconsistency between Password and Verification.  Please try again.</source>
        <translation>Lösenordet och bekräftelsen stämmer inte överens.  Försök igen.</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation>Felaktigt objekthuvud.</translation>
    </message>
    <message>
        <source>Increase/decrease with 1</source>
        <translation>Öka/minska med 1</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Öka/minska med 10</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Index/nummer</translation>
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
        <translation>Konvertering av infolistor</translation>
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
        <translation>Initiering</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initiera</translation>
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
        <translation>Ange 'Dagens kod' för användare %1:</translation>
    </message>
    <message>
        <source>Input 'Today's code':</source>
        <translation>Ange 'Dagens kod':</translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation>Inmatningsintervall</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Inmatningstyp</translation>
    </message>
    <message>
        <source>Input a destination</source>
        <translation>Ange ett mål</translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Ange en direkt sökväg till en databas</translation>
    </message>
    <message>
        <source>Input new calculated length in cm.</source>
        <translation>Ange ny beräknad längd i cm.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Ange ny skala</translation>
    </message>
    <message>
        <source>Input path</source>
        <translation>Ange sökväg</translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Ange det alternativa namnet på SQL-användardatabasen:</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Inmatningstyp</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Infoga</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Infoga kolumn</translation>
    </message>
    <message>
        <source>Insert link</source>
        <translation>Infoga länk</translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation>Infoga egen formel</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Infoga resultatfält</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Infoga rad</translation>
    </message>
    <message>
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Ange namnet på servern där Microsoft SQL Server finns.</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Infogar</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Regler för infogning</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Infogar... (tryck Esc för att avbryta)</translation>
    </message>
    <message>
        <source>Insp.Clean.</source>
        <translation>Insp.städ.</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspektera</translation>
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
        <translation>Inspektionsresultat, godkänd/underkänd</translation>
    </message>
    <message>
        <source>Inspection Results</source>
        <translation>Inspektionsresultat</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Inspektionsresultat, godkänd/underkänd</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspektion städning</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Val av inspektion</translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspektion (städning)</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Inspektionsfil uppladdad</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspektioner</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektör</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>Inspektörs-ID</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Inspektörsnamn</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspektör(er)</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspektörer</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruktion</translation>
    </message>
    <message>
        <source>Instruction list</source>
        <translation>Instruktionslista</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Instruktioner finns</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Heltalsspill</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Gränssnitt</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>Internt id =</translation>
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
        <translation>Ogiltigt argument för datumkodning</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ogiltigt argument för tidskodning</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Ogiltig typomvandling av klass</translation>
    </message>
    <message>
        <source>Invalid connection</source>
        <translation>Ogiltig koppling</translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation>Ogiltig datatyp för '%1'</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ogiltig flyttalsoperation</translation>
    </message>
    <message>
        <source>Invalid name for a database, try another name.</source>
        <translation>Ogiltigt namn på en databas, prova ett annat namn.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventarier</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation>Uppsättning inventarier</translation>
    </message>
    <message>
        <source>Inventory id</source>
        <translation>Id för inventarier</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Metod för inventarier</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Namn på inventarier</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Objekt för inventarier, metoder, frekvensmodeller och frekvenser.</translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Invertera markering (&amp;endast rum)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Omvänd sökning (motsatsen till sökkriterierna)</translation>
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
        <translation>Investeringar</translation>
    </message>
    <message>
        <source>Invoice Adress</source>
        <translation>Fakturaadress</translation>
    </message>
    <message>
        <source>In²/hour</source>
        <translation>In²/timme</translation>
    </message>
    <message>
        <source>Issued at:</source>
        <translation>Utfärdad:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>Inaktivitet kan inte tilldelas genom den valda rutnätstypen.&#13;
Välj aktivitetsstatus som rutnätstyp för den här tilldelningen.</translation>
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
        <translation>Gemensamt pgm.</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Gemensam pgm.kod</translation>
    </message>
    <message>
        <source>Joint programcode</source>
        <translation>Gemensam programkod</translation>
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
        <translation>Kalvora - inloggning på SQL Server</translation>
    </message>
    <message>
        <source>Kalvora Policy Editor</source>
        <translation>Kalvora Policy Editor</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Nyckeltal</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Nyckeltal:</translation>
    </message>
    <message>
        <source>Key Planning Setup</source>
        <translation>Inställning av nyckelplanering</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Nyckelinfo</translation>
    </message>
    <message>
        <source>Key planning, all</source>
        <translation>Nyckelplanering, alla</translation>
    </message>
    <message>
        <source>Key planning, selected</source>
        <translation>Nyckelplanering, valda</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>LOGIN !!!</source>
        <translation>INLOGGNING !!!</translation>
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
        <translation>Stora rutor</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Stora fönsterrutor</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Senast online</translation>
    </message>
    <message>
        <source>Last changed:</source>
        <translation>Senast ändrad:</translation>
    </message>
    <message>
        <source>Last changed: %1</source>
        <translation>Senast ändrad: %1</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Senast kända start</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Last search:	%1 days ago</source>
        <translation>Senaste sökning:	För %1 dagar sedan</translation>
    </message>
    <message>
        <source>Last search:	Today</source>
        <translation>Senaste sökning:	I dag</translation>
    </message>
    <message>
        <source>Last search:	Yesterday</source>
        <translation>Senaste sökning:	I går</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Lager %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>Lager&amp;färg ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Lagrets placering</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>Ledar-ID</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Ledarnamn</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Vänster knapp</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Teckenförklaring</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Längdfel !</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Längd: %1</translation>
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
        <translation>Egenskaper för nivå&amp;grafik</translation>
    </message>
    <message>
        <source>Level And Tab Options.........</source>
        <translation>Alternativ för nivåer och flikar.........</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Nivådata:</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Nivågrafik</translation>
    </message>
    <message>
        <source>Level Graphics Tools</source>
        <translation>Verktyg för nivågrafik</translation>
    </message>
    <message>
        <source>Level Instructions...</source>
        <translation>Nivåinstruktioner...</translation>
    </message>
    <message>
        <source>Level Maintenance</source>
        <translation>Nivåunderhåll</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Nivånamn</translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Nivåtyp</translation>
    </message>
    <message>
        <source>Level and tab options</source>
        <translation>Alternativ för nivåer och flikar</translation>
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
        <translation>Storleken på en del av nivågrafiken måste vara mellan 1 och 50 000 cm</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Nivåinformation</translation>
    </message>
    <message>
        <source>Level sum with IDX</source>
        <translation>Nivåsumma med IDX</translation>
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
        <translation>Nivåtyp:</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Nivåer omberäknade.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Lätt - 1</translation>
    </message>
    <message>
        <source>Light inventory, light floor</source>
        <translation>Lätta inventarier, lätt golv</translation>
    </message>
    <message>
        <source>Light inventory, no floor</source>
        <translation>Lätta inventarier, inget golv</translation>
    </message>
    <message>
        <source>Light inventory, thorough floor</source>
        <translation>Lätta inventarier, grundligt golv</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrön</translation>
    </message>
    <message>
        <source>Limited access - Readable</source>
        <translation>Begränsad åtkomst - kan läsas</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Länkreferenser</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listindex utanför gränserna (%1)</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Listvy</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Läs in från fil...</translation>
    </message>
    <message>
        <source>Load option from other user...</source>
        <translation>Läs in alternativ från annan användare...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Läs in alternativ från användare</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation>Läs in en tidigare sparad snabbsökprofil.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Läs in en tidigare sparad vyprofil.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Läs in söklista</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message>
        <source>Loading Global data...</source>
        <translation>Läser in globala data...</translation>
    </message>
    <message>
        <source>Loading Personnel...</source>
        <translation>Läser in personal...</translation>
    </message>
    <message>
        <source>Loading Related Room Data...</source>
        <translation>Läser in relaterade rumsdata...</translation>
    </message>
    <message>
        <source>Loading Sets...</source>
        <translation>Läser in uppsättningar...</translation>
    </message>
    <message>
        <source>Loading default room texts</source>
        <translation>Läser in standardrumstexter</translation>
    </message>
    <message>
        <source>Loading finish...</source>
        <translation>Inläsning klar...</translation>
    </message>
    <message>
        <source>Loading users frequency texts...</source>
        <translation>Läser in användarens frekvenstexter...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Läser in:</translation>
    </message>
    <message>
        <source>Local Defined</source>
        <translation>Lokalt definierad</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Lokal frekvens</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Platser (kunder)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Lås / lås upp byte av autentiseringstyp</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Lås alla kostnader till aktuellt värde (uppdatera inte automatiskt)</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Lås/lås upp grafik</translation>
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
        <translation>Logginfo</translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Logga in på ZVR Cloud</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Inloggning:</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>Långt id</translation>
    </message>
    <message>
        <source>Look for updates every</source>
        <translation>Sök efter uppdateringar var</translation>
    </message>
    <message>
        <source>Look for updates without asking first.</source>
        <translation>Sök efter uppdateringar utan att fråga först.</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Huvud</translation>
    </message>
    <message>
        <source>Main Data</source>
        <translation>Huvuddata</translation>
    </message>
    <message>
        <source>Main Data  [%1 Marked]</source>
        <translation>Huvuddata  [%1 markerade]</translation>
    </message>
    <message>
        <source>Mainly use</source>
        <translation>Huvudsaklig användning</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Underhåll</translation>
    </message>
    <message>
        <source>Maintenance Runtime Settings</source>
        <translation>Underhåll av körningsinställningar</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Fabrikat</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>Skapa PDF</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>Skapa PDF (utskrivbar dokumentfil) av ritningar</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Gör en kopia av filen och lägg den i kundens databasmapp.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Skapa rum från DXF</translation>
    </message>
    <message>
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Gör rum genomskinliga (på/av)&#13;
Denna funktion är särskilt användbar när du arbetar med nivågrafik.</translation>
    </message>
    <message>
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>Kopierar filerna i #s# till #d# och uppdaterar den valda databasen...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Manuell inmatning</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Välj kunddatabas manuellt...</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Redigera filnamnet manuellt innan PDF-filen skapas</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Manuellt inmatade tidsdata för en eller flera möbleringsnivåer.</translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Välj en användardatabas manuellt</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Mark as result field...</source>
        <translation>Markera som resultatfält...</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rödbrun</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Mask...</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Matcha gemener/versaler</translation>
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
        <translation>Material</translation>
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
        <translation>Mät längd (linjal)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Måttenhet:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Minnesanvändning</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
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
        <translation>Metod</translation>
    </message>
    <message>
        <source>Method and placement of syncronization data</source>
        <translation>Metod och plats för synkroniseringsdata</translation>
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
        <translation>Metoder, storstädning</translation>
    </message>
    <message>
        <source>Methods, Spring cleaning</source>
        <translation>Metoder, storstädning</translation>
    </message>
    <message>
        <source>Methods, period %1</source>
        <translation>Metoder, period %1</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Metriskt enhetssystem (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Mikrotum</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Engelska mil</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mil (tusendels tum)</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - minuter</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min/max</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation>Minimum till maximum (bokstäver eller siffror)</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation>Minimum till maximum (procent eller värden)</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Repaired)</source>
        <translation>Autoincrement-index saknas (reparerat)</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Unchangeable)</source>
        <translation>Autoincrement-index saknas (kan inte ändras)</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Kund saknas</translation>
    </message>
    <message>
        <source>Missing Layout or Reportdrawing property</source>
        <translation>Layout eller rapportritning saknas</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Fil saknas</translation>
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
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Ändra - Filen kan ändras i program som kan skriva PDF.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mån</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Månader/år</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation>Mer än en basmodell är vald som mottagare av den valda hygieniska rumstypen.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation>Mer än en basmodell är vald som mottagare av den valda NIR-profilen.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation>Mer än en basmodell är vald som mottagare av den valda rumsgruppen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged basismodel.</source>
        <translation>Mer än ett rum är valt som mottagare av den dragna basmodellen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged department.</source>
        <translation>Mer än ett rum är valt som mottagare av den dragna avdelningen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged quality profile.</source>
        <translation>Mer än ett rum är valt som mottagare av den dragna kvalitetsprofilen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged serviceprofile.</source>
        <translation>Mer än ett rum är valt som mottagare av den dragna serviceprofilen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged workplan.</source>
        <translation>Mer än ett rum är valt som mottagare av den dragna arbetsplanen.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mer...</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Musen över</translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>Flytta D&amp;XF-grafik</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Move To &amp;Back</source>
        <translation>Flytta längst &amp;bak</translation>
    </message>
    <message>
        <source>Move To &amp;Front</source>
        <translation>Flytta &amp;längst fram</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Flytta bakom ritningen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Flytta framför ritningen</translation>
    </message>
    <message>
        <source>Move selected graphics behind other graphics</source>
        <translation>Flytta vald grafik bakom annan grafik</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Flytta vald grafik framför annan grafik</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Moving (copying) room(s) etc.</source>
        <translation>Flytt (kopiering) av rum m.m.</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Flytt av objekt</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation>Flerval</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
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
        <translation>NIR / beräkn.</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation>NIR-hygienprofil</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile(s)</source>
        <translation>NIR-hygienprofil(er)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR-hygienprofiler</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>NIR-hygienprofiler och rumsstatusinfo</translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>NIR-föroreningar</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation>NIR-orenhet</translation>
    </message>
    <message>
        <source>NIR Primary Profile</source>
        <translation>NIR primär profil</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation>NIR-profil</translation>
    </message>
    <message>
        <source>NIR Profile (Primary)</source>
        <translation>NIR-profil (primär)</translation>
    </message>
    <message>
        <source>NIR Profile (Secondary)</source>
        <translation>NIR-profil (sekundär)</translation>
    </message>
    <message>
        <source>NIR Profile (Tertiary)</source>
        <translation>NIR-profil (tertiär)</translation>
    </message>
    <message>
        <source>NIR Profiles</source>
        <translation>NIR-profiler</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation>NIR-riskpunkt</translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>NIR-riskpunkter</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation>NIR-rumsstatusinformation</translation>
    </message>
    <message>
        <source>NIR Secondary Profile</source>
        <translation>NIR sekundär profil</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>NIR tertiär profil</translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>NIR-hygienprofil</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>NOT %1</source>
        <translation>INTE %1</translation>
    </message>
    <message>
        <source>NOT %1 - %2</source>
        <translation>INTE %1 - %2</translation>
    </message>
    <message>
        <source>NOT OK</source>
        <translation>INTE OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Namn på rapport</translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Namn/kort</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Smal</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marinblå</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation>Nya data importerade</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Ny databas</translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Nytt teckensnitt</translation>
    </message>
    <message>
        <source>New Period profile</source>
        <translation>Ny periodprofil</translation>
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
        <translation>Ny användardatabas</translation>
    </message>
    <message>
        <source>New area</source>
        <translation>Ny yta</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>Den nya beräknade längden måste vara mellan 10 och 10000 cm.</translation>
    </message>
    <message>
        <source>New start</source>
        <translation>Ny start</translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Uppgifter om ny användare</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Ny...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Nästa %1</translation>
    </message>
    <message>
        <source>Next group</source>
        <translation>Nästa grupp</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Nästa nivå</translation>
    </message>
    <message>
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Nästa nivå    [SHIFT+] Tidigare valt objekt på nästa nivå  (%1)</translation>
    </message>
    <message>
        <source>Next search:	%1</source>
        <translation>Nästa sökning:	%1</translation>
    </message>
    <message>
        <source>Next search:	At next pgm.start</source>
        <translation>Nästa sökning:	Vid nästa programstart</translation>
    </message>
    <message>
        <source>Next search:	Never</source>
        <translation>Nästa sökning:	Aldrig</translation>
    </message>
    <message>
        <source>Next search:	Tomorrow</source>
        <translation>Nästa sökning:	I morgon</translation>
    </message>
    <message>
        <source>Next visible item</source>
        <translation>Nästa synliga element</translation>
    </message>
    <message>
        <source>Nm-1 ID</source>
        <translation>Nm-1 ID</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nm-1 namn</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>Nm-2 ID</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nm-2 namn</translation>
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
        <translation>Ingen grupp</translation>
    </message>
    <message>
        <source>No ISO-Code(s)</source>
        <translation>Ingen ISO-kod(er)</translation>
    </message>
    <message>
        <source>No Image(s)</source>
        <translation>Inga bilder</translation>
    </message>
    <message>
        <source>No acces to %1</source>
        <translation>Ingen åtkomst till %1</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Ingen åtkomst</translation>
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
        <translation>Ingen anslutning...</translation>
    </message>
    <message>
        <source>No drawing(s)</source>
        <translation>Ingen ritning(ar)</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Ingen ram</translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Ingen påverkan</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Ingen inspektion</translation>
    </message>
    <message>
        <source>No inventory, light floor</source>
        <translation>Inga inventarier, lätt golv</translation>
    </message>
    <message>
        <source>No inventory, no floor</source>
        <translation>Inga inventarier, inget golv</translation>
    </message>
    <message>
        <source>No inventory, thorough floor</source>
        <translation>Inga inventarier, grundligt golv</translation>
    </message>
    <message>
        <source>No lazy user(s) were found</source>
        <translation>Inga inaktiva användare hittades</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>Ingen ny programuppdatering finns!</translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Ingen plantyp</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Ingen omberäkning</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Inga rum kunde skapas: välj i trädet den nivå som rummen ska ligga under.</translation>
    </message>
    <message>
        <source>No valid usersetting-file.</source>
        <translation>Ingen giltig användarinställningsfil.</translation>
    </message>
    <message>
        <source>No work</source>
        <translation>Inget arbete</translation>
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
        <translation>Antal osynliga linjer</translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>Antal fönster</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Ospecifik textinfo</translation>
    </message>
    <message>
        <source>Non-Grouped Rooms</source>
        <translation>Ogrupperade rum</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Nordich short date</source>
        <translation>Nordisk kort datum</translation>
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
        <translation>Normal metod</translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Normalt golv</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation>Normalt möblerad</translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Normala inventarier</translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Normal met.</translation>
    </message>
    <message>
        <source>Normal method 1</source>
        <translation>Normal metod 1</translation>
    </message>
    <message>
        <source>Normal method 2</source>
        <translation>Normal metod 2</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Normala rutor</translation>
    </message>
    <message>
        <source>Normal size windowspanes</source>
        <translation>Normala fönsterrutor</translation>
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
        <translation>Norsk lång datum</translation>
    </message>
    <message>
        <source>Norwegian short date</source>
        <translation>Norsk kort datum</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Finns inte</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>Ej inspekterad</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Ej påbörjad</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>Ej påbörjad, avbruten</translation>
    </message>
    <message>
        <source>Not a cell: %1</source>
        <translation>Inte en cell: %1</translation>
    </message>
    <message>
        <source>Not all commands were succesfully accomplised.</source>
        <translation>Alla kommandon kunde inte utföras.</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Inte räknad vid denna punkt</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Inte standardteckensnitt!</translation>
    </message>
    <message>
        <source>Not drawn</source>
        <translation>Inte ritad</translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Inte implementerat!</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Finns inte</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Inte avrundat</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Visas inte</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Note &amp; Log Options.........</source>
        <translation>Alternativ för anteckningar &amp; logg.........</translation>
    </message>
    <message>
        <source>Note &amp; Log options</source>
        <translation>Alternativ för anteckningar &amp; logg</translation>
    </message>
    <message>
        <source>NoteField</source>
        <translation>Anteckningsfält</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Flik för anteckningar synlig?</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Inget</translation>
    </message>
    <message>
        <source>Num and Caps lock's current status</source>
        <translation>Aktuell status för Num Lock och Caps Lock</translation>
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
        <translation>UTOMHUS</translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jekt</translation>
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
        <translation>Objekt / metod</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation>Objekt / metod</translation>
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
        <translation>Objektuppsättningar</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation>Objektet kunde inte infogas här!</translation>
    </message>
    <message>
        <source>Object details</source>
        <translation>Objektdetaljer</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Objektnamn:</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation>Objektval</translation>
    </message>
    <message>
        <source>Object set</source>
        <translation>Objektuppsättning</translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation>Objektuppsättningar</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Objekttyp</translation>
    </message>
    <message>
        <source>Object-/worktype</source>
        <translation>Objekt-/arbetstyp</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Objekt-/arbetstyp:</translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Objektbaserad datarepresentation.</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>Objekttyp-id mellan objekt och objektuppsättningar.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Objectsets</source>
        <translation>Objektuppsättningar</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Udda</translation>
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
        <translation>Oliv</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>Vid skapande av kund föreslås datakopplingar</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>En i taget (inte samtidigt)</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>En eller flera plantyper har fått korrigeringsfaktorer från slutberäkningen.&#13;
Därför ger denna beräkning inga användbara uppgifter om tid och kostnad.&#13;
Du kan ändå starta omberäkningen genom att trycka på [START]-knappen igen,&#13;
men tänk på att resultatet kan variera.&#13;
&#13;
Tryck på [START]-knappen igen för att starta omberäkningen.</translation>
    </message>
    <message>
        <source>One or more programcodes is incorrect.&#13;
Please correct before you can save data.&#13;
&#13;
This could be caused due to earlier changed periodconnection&#13;
on the customers.</source>
        <translation>En eller flera programkoder är felaktiga.&#13;
Rätta dem innan du kan spara data.&#13;
&#13;
Detta kan bero på en tidigare ändrad periodkoppling&#13;
på kunderna.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Onlineuppdatering</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Endast med tid</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Öppna grafikfil</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Open selected database</source>
        <translation>Öppna vald databas</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Öppnar databas</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Öppnar fönster för förhandsgranskning</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>Åtgärden 'Sök inaktiva användare' avbröts.</translation>
    </message>
    <message>
        <source>Operation falure</source>
        <translation>Åtgärden misslyckades</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation>Åtgärden är inte tillåten på en sorterad lista</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Moment med dagliga frekvenser utförs i dessa perioder</translation>
    </message>
    <message>
        <source>Oprettet</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Optio&amp;ns ...</source>
        <translation>Alter&amp;nativ ...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Ord.days / Holidays / Total weeks</source>
        <translation>Vard. dagar / helgdagar / veckor totalt</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Vanliga</translation>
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
        <translation>Ursprungligen baserad på tid</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Andra metoder</translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Övriga alternativ.........</translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Andra parametrar</translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Annan skala</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Övr. arb.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Övr. arb.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Övr. arb.3</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Annan färg....</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Andra kopplingsfaktorer</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Andra kunders inställningar</translation>
    </message>
    <message>
        <source>Other filepath information:</source>
        <translation>Annan sökvägsinformation:</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Andra funktioner</translation>
    </message>
    <message>
        <source>Other limitations</source>
        <translation>Andra begränsningar</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Övriga met.</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Andra program:</translation>
    </message>
    <message>
        <source>Other work, t.1</source>
        <translation>Övrigt arbete, t.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Övrigt arbete, t.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Övrigt arbete, t.3</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Annat arbete, typ 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Annat arbete, typ 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Annat arbete, typ 3</translation>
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
        <translation>Utomhus</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation>Utomhusuppsättning</translation>
    </message>
    <message>
        <source>Outdoor Work</source>
        <translation>Utomhusarbete</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Utomhuselementtyper &amp; metoder</translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>Utomhus-id</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Utomhusmetod</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Utomhusnamn</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Utomhusarbete</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Utomhus</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation>Utanför (inte mellan)</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Över %1</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Över:</translation>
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
        <translation>Mö&amp;nster</translation>
    </message>
    <message>
        <source>PDA / Folder name</source>
        <translation>PDA / mappnamn</translation>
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
        <translation>PERIOD 1 - Tilldela markerade frekv. till "Period 1"</translation>
    </message>
    <message>
        <source>PERIOD 2 - Assign Selected Freqs. to "Period 2"</source>
        <translation>PERIOD 2 - Tilldela markerade frekv. till "Period 2"</translation>
    </message>
    <message>
        <source>PERIOD 3 - Assign Selected Freqs. to "Period 3"</source>
        <translation>PERIOD 3 - Tilldela markerade frekv. till "Period 3"</translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>SKRIV UT SKÄRM: %1</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Packa</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Packa databastabeller och ta bort gamla index</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>Packa den markerade databasen</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Packar tabeller och uppdaterar index</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Sida 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Sida 2</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Utskriftsformat...</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation>Ruta(L)</translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation>Ruta(M)</translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation>Ruta(S)</translation>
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
        <translation>Parametertexter och standardvärden</translation>
    </message>
    <message>
        <source>Parameter texts and values</source>
        <translation>Parametertexter och -värden</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Delvis tilldelad arbetsplaner.</translation>
    </message>
    <message>
        <source>Partly free workplan tasks.</source>
        <translation>Delvis lediga arbetsplansuppgifter.</translation>
    </message>
    <message>
        <source>Partly planned tasks.</source>
        <translation>Delvis planerade uppgifter.</translation>
    </message>
    <message>
        <source>Partly selected tasks.</source>
        <translation>Delvis valda uppgifter.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Password Error !</source>
        <translation>Lösenordsfel !</translation>
    </message>
    <message>
        <source>Password should have a minimum length of %1 characters.  Please try again.</source>
        <translation>Lösenordet måste vara minst %1 tecken långt.  Försök igen.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Mönstertyp</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Mönstertyp X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>Mönstret kan inte ändras!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Mönsteregenskap</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Mönster.....</translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>Pausa synkronisering</translation>
    </message>
    <message>
        <source>Per.1,2+Spring</source>
        <translation>Per.1,2+storst.</translation>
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
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Period %1</translation>
    </message>
    <message>
        <source>Period %1 alternative program id</source>
        <translation>Period %1 alternativt program-id</translation>
    </message>
    <message>
        <source>Period %1 name</source>
        <translation>Namn på period %1</translation>
    </message>
    <message>
        <source>Period %1 program Code</source>
        <translation>Period %1 programkod</translation>
    </message>
    <message>
        <source>Period %1 program id</source>
        <translation>Period %1 program-id</translation>
    </message>
    <message>
        <source>Period - days</source>
        <translation>Period - dagar</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <source>Period 1 + trim</source>
        <translation>Period 1 + trim</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Program, period 1</translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Period 1 trim</translation>
    </message>
    <message>
        <source>Period 1 alternative program id</source>
        <translation>Period 1, alternativt program, id</translation>
    </message>
    <message>
        <source>Period 1 alternative program name</source>
        <translation>Period 1, alternativt program, namn</translation>
    </message>
    <message>
        <source>Period 1 average daily cost basis</source>
        <translation>Period 1, genomsnittlig daglig kostnad, bas</translation>
    </message>
    <message>
        <source>Period 1 average daily cost total</source>
        <translation>Period 1, genomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Period 1 average daily cost trim</source>
        <translation>Period 1, genomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Period 1 average daily time basis</source>
        <translation>Period 1, genomsnittlig daglig tid, bas</translation>
    </message>
    <message>
        <source>Period 1 average daily time total</source>
        <translation>Period 1, genomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Period 1 average daily time trim</source>
        <translation>Period 1, genomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 id</source>
        <translation>Period 1, normal metod 1, id</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 name</source>
        <translation>Period 1, normal metod 1, namn</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 id</source>
        <translation>Period 1, normal metod 2, id</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 name</source>
        <translation>Period 1, normal metod 2, namn</translation>
    </message>
    <message>
        <source>Period 1 program Code</source>
        <translation>Period 1, programkod</translation>
    </message>
    <message>
        <source>Period 1 program id</source>
        <translation>Period 1, program, id</translation>
    </message>
    <message>
        <source>Period 1 program name</source>
        <translation>Period 1, program, namn</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 id</source>
        <translation>Period 1, grundlig metod 1, id</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 name</source>
        <translation>Period 1, grundlig metod 1, namn</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 id</source>
        <translation>Period 1, grundlig metod 2, id</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 name</source>
        <translation>Period 1, grundlig metod 2, namn</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Period 1 trim</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 id</source>
        <translation>Period 1, trimmetod 1, id</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 name</source>
        <translation>Period 1, trimmetod 1, namn</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 id</source>
        <translation>Period 1, trimmetod 2, id</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 name</source>
        <translation>Period 1, trimmetod 2, namn</translation>
    </message>
    <message>
        <source>Period 1, trim</source>
        <translation>Period 1, trim</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <source>Period 2 + trim</source>
        <translation>Period 2 + trim</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Program, period 2</translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Period 2 trim</translation>
    </message>
    <message>
        <source>Period 2 alternative program id</source>
        <translation>Period 2, alternativt program, id</translation>
    </message>
    <message>
        <source>Period 2 alternative program name</source>
        <translation>Period 2, alternativt program, namn</translation>
    </message>
    <message>
        <source>Period 2 average daily cost basis</source>
        <translation>Period 2, genomsnittlig daglig kostnad, bas</translation>
    </message>
    <message>
        <source>Period 2 average daily cost total</source>
        <translation>Period 2, genomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Period 2 average daily cost trim</source>
        <translation>Period 2, genomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Period 2 average daily time basis</source>
        <translation>Period 2, genomsnittlig daglig tid, bas</translation>
    </message>
    <message>
        <source>Period 2 average daily time total</source>
        <translation>Period 2, genomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Period 2 average daily time trim</source>
        <translation>Period 2, genomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 id</source>
        <translation>Period 2, normal metod 1, id</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 name</source>
        <translation>Period 2, normal metod 1, namn</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 id</source>
        <translation>Period 2, normal metod 2, id</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 name</source>
        <translation>Period 2, normal metod 2, namn</translation>
    </message>
    <message>
        <source>Period 2 program Code</source>
        <translation>Period 2, programkod</translation>
    </message>
    <message>
        <source>Period 2 program id</source>
        <translation>Period 2, program, id</translation>
    </message>
    <message>
        <source>Period 2 program name</source>
        <translation>Period 2, program, namn</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 id</source>
        <translation>Period 2, grundlig metod 1, id</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 name</source>
        <translation>Period 2, grundlig metod 1, namn</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 id</source>
        <translation>Period 2, grundlig metod 2, id</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 name</source>
        <translation>Period 2, grundlig metod 2, namn</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Period 2 trim</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 id</source>
        <translation>Period 2, trimmetod 1, id</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 name</source>
        <translation>Period 2, trimmetod 1, namn</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 id</source>
        <translation>Period 2, trimmetod 2, id</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 name</source>
        <translation>Period 2, trimmetod 2, namn</translation>
    </message>
    <message>
        <source>Period 2, trim</source>
        <translation>Period 2, trim</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Period 3</translation>
    </message>
    <message>
        <source>Period 3 + trim</source>
        <translation>Period 3 + trim</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Program, period 3</translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Period 3 trim</translation>
    </message>
    <message>
        <source>Period 3 alternative program id</source>
        <translation>Period 3, alternativt program, id</translation>
    </message>
    <message>
        <source>Period 3 alternative program name</source>
        <translation>Period 3, alternativt program, namn</translation>
    </message>
    <message>
        <source>Period 3 average daily cost basis</source>
        <translation>Period 3, genomsnittlig daglig kostnad, bas</translation>
    </message>
    <message>
        <source>Period 3 average daily cost total</source>
        <translation>Period 3, genomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Period 3 average daily cost trim</source>
        <translation>Period 3, genomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Period 3 average daily time basis</source>
        <translation>Period 3, genomsnittlig daglig tid, bas</translation>
    </message>
    <message>
        <source>Period 3 average daily time total</source>
        <translation>Period 3, genomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Period 3 average daily time trim</source>
        <translation>Period 3, genomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 id</source>
        <translation>Period 3, normal metod 1, id</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 name</source>
        <translation>Period 3, normal metod 1, namn</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 id</source>
        <translation>Period 3, normal metod 2, id</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 name</source>
        <translation>Period 3, normal metod 2, namn</translation>
    </message>
    <message>
        <source>Period 3 program Code</source>
        <translation>Period 3, programkod</translation>
    </message>
    <message>
        <source>Period 3 program id</source>
        <translation>Period 3, program, id</translation>
    </message>
    <message>
        <source>Period 3 program name</source>
        <translation>Period 3, program, namn</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 id</source>
        <translation>Period 3, grundlig metod 1, id</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 name</source>
        <translation>Period 3, grundlig metod 1, namn</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 id</source>
        <translation>Period 3, grundlig metod 2, id</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 name</source>
        <translation>Period 3, grundlig metod 2, namn</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Period 3 trim</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 id</source>
        <translation>Period 3, trimmetod 1, id</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 name</source>
        <translation>Period 3, trimmetod 1, namn</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 id</source>
        <translation>Period 3, trimmetod 2, id</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 name</source>
        <translation>Period 3, trimmetod 2, namn</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Period 3, trim</translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Giltighetsperiod</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Periodprofil</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation>Periodtyp</translation>
    </message>
    <message>
        <source>Period connected factors</source>
        <translation>Periodkopplade faktorer</translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Perioddefinition</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Periodfaktor</translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Periodlängd</translation>
    </message>
    <message>
        <source>Period profiles</source>
        <translation>Periodprofiler</translation>
    </message>
    <message>
        <source>Period type</source>
        <translation>Periodtyp</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Period</translation>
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
        <translation>Periodiskt arbete 1</translation>
    </message>
    <message>
        <source>Periodic 1 average daily cost</source>
        <translation>Periodisk 1, genomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Periodic 1 average daily time</source>
        <translation>Periodisk 1, genomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Periodic 1 met.</source>
        <translation>Periodisk 1 met.</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 id</source>
        <translation>Periodisk 1, metod 1, id</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 name</source>
        <translation>Periodisk 1, metod 1, namn</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 id</source>
        <translation>Periodisk 1, metod 2, id</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 name</source>
        <translation>Periodisk 1, metod 2, namn</translation>
    </message>
    <message>
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Periodisk 1, 2 &amp;&amp; storstädning</translation>
    </message>
    <message>
        <source>Periodic 1, Method %1</source>
        <translation>Periodisk 1, metod %1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisk 2</translation>
    </message>
    <message>
        <source>Periodic 2 Work</source>
        <translation>Periodiskt arbete 2</translation>
    </message>
    <message>
        <source>Periodic 2 average daily cost</source>
        <translation>Periodisk 2, genomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Periodic 2 average daily time</source>
        <translation>Periodisk 2, genomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Periodic 2 met.</source>
        <translation>Periodisk 2 met.</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 id</source>
        <translation>Periodisk 2, metod 1, id</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 name</source>
        <translation>Periodisk 2, metod 1, namn</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 id</source>
        <translation>Periodisk 2, metod 2, id</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 name</source>
        <translation>Periodisk 2, metod 2, namn</translation>
    </message>
    <message>
        <source>Periodic 2, Method %1</source>
        <translation>Periodisk 2, metod %1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Periodisk städning 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Periodisk städning 2</translation>
    </message>
    <message>
        <source>Periodic Method %1</source>
        <translation>Periodisk metod %1</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Periodiska rundor och storstädningsrundor per år</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning work</source>
        <translation>Periodiskt arbete och storstädning</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periodisk/storstädning</translation>
    </message>
    <message>
        <source>Periodic/Spring Cleaning</source>
        <translation>Periodisk/storstädning</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Periodisk/storstädning</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Perioder</translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation>Periodtyp</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Behörigheter</translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>Pers. %-tillägg</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Personnel/Groups</source>
        <translation>Personal/grupper</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation>Personer (t.ex. elever, arbetsplatser)</translation>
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
        <translation>Fysiskt minne tillgängligt för Windows:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Fysiskt minne:</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Fysiska egenskaper</translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Piktogram</translation>
    </message>
    <message>
        <source>Pictogram colors</source>
        <translation>Piktogramfärger</translation>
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
        <translation>Placerade först (före grupperade rum)</translation>
    </message>
    <message>
        <source>Placed last (after grouped rooms)</source>
        <translation>Placerade sist (efter grupperade rum)</translation>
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
        <translation>Plantypnamn</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Plantyper</translation>
    </message>
    <message>
        <source>Planned tasks.</source>
        <translation>Planerade uppgifter.</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planering</translation>
    </message>
    <message>
        <source>Planning Symbols</source>
        <translation>Planeringssymboler</translation>
    </message>
    <message>
        <source>Planning Symbols.........</source>
        <translation>Planeringssymboler.........</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planer</translation>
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
        <translation>Plantypstilldelning</translation>
    </message>
    <message>
        <source>Plantype:</source>
        <translation>Plantyp:</translation>
    </message>
    <message>
        <source>Plantypes: 	%1</source>
        <translation>Plantyper: 	%1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Plattformsinfo:</translation>
    </message>
    <message>
        <source>Please Enter And Verify Password</source>
        <translation>Ange och bekräfta lösenordet</translation>
    </message>
    <message>
        <source>Please Enter Current Password</source>
        <translation>Ange det nuvarande lösenordet</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Observera att dessa inställningar återställs till sitt&#13;
ursprungliga läge vid programstart.</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Observera att du har valt kunder som använder olika basuppsättningar, och eftersom de flesta sökobjekt (basmodeller, serviceprofiler osv.) använder id som kriterium kan de komma i konflikt med varandra!</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Ange ID och lösenord.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Ange den "verkliga" storleken på en del av nivågrafiken&#13;
och peka sedan ut den på skärmen (vänster/höger eller topp/botten)</translation>
    </message>
    <message>
        <source>Please enter the free text stringpart you want to DELETE from all the selected levels:</source>
        <translation>Ange den del av fritexten som du vill TA BORT från alla valda nivåer:</translation>
    </message>
    <message>
        <source>Please enter the free text you want to add to all the selected levels:</source>
        <translation>Ange fritexten som du vill lägga till på alla valda nivåer:</translation>
    </message>
    <message>
        <source>Please enter the note stringpart you want to DELETE from all the selected levels:</source>
        <translation>Ange den del av anteckningen som du vill TA BORT från alla valda nivåer:</translation>
    </message>
    <message>
        <source>Please enter the note you want to add to all the selected levels:</source>
        <translation>Ange anteckningen som du vill lägga till på alla valda nivåer:</translation>
    </message>
    <message>
        <source>Please input the direct path for a database:</source>
        <translation>Ange den direkta sökvägen till en databas:</translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Observera att en eller flera av de valda kunderna har en eller flera aktiva slutberäkningsfaktorer.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Observera att den valda kunden har en eller flera aktiva slutberäkningsfaktorer.   Klicka här för att öppna "Slutberäkning".</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Observera att dessa ändringar är globala och påverkar andra arbetsplaner, rum, basmodeller och de data som använder dem...</translation>
    </message>
    <message>
        <source>Please press the "Repair" button to repair the selected database with your selected options.</source>
        <translation>Tryck på knappen "Reparera" för att reparera den valda databasen med de valda alternativen.</translation>
    </message>
    <message>
        <source>Please read the result of the repair in this log</source>
        <translation>Läs resultatet av reparationen i den här loggen</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Minska antalet för att kunna välja ytterligare information.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Välj en giltig databassökväg.</translation>
    </message>
    <message>
        <source>Please select either a user database or a customer database.</source>
        <translation>Välj antingen en användardatabas eller en kunddatabas.</translation>
    </message>
    <message>
        <source>Please select one or more options, that should be checked/corrected during the repair of the customer database.</source>
        <translation>Välj ett eller flera alternativ som ska kontrolleras/rättas vid reparationen av kunddatabasen.</translation>
    </message>
    <message>
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Vänta medan data
läses in och expanderas.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vänta...</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Vänta... räknar...</translation>
    </message>
    <message>
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Peka på en rad med musen och tryck på den puckknapp som ska utföra den.</translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>Policyredigerare</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Placering</translation>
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
        <translation>Symbolernas placering när de tilldelas rum.</translation>
    </message>
    <message>
        <source>Post Adress</source>
        <translation>Postadress</translation>
    </message>
    <message>
        <source>Pr&amp;int Sections</source>
        <translation>&amp;Utskriftsavsnitt</translation>
    </message>
    <message>
        <source>Prepare for update import (Workstate: "Unknown")</source>
        <translation>Förbered för uppdateringsimport (arbetsstatus: "Okänd")</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation>Förbereder data...    Vänta....</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Finns</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Tryck Ctrl+%1 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Tryck Ctrl+1 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Tryck Ctrl+2 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Tryck Ctrl+3 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Tryck Ctrl+4 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Tryck Ctrl+5 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Tryck Ctrl+6 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Tryck Ctrl+7 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Tryck Ctrl+8 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Förhandsgranska basuppsättning</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Förhandsgranska...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>Föregående %1</translation>
    </message>
    <message>
        <source>Previous group</source>
        <translation>Föregående grupp</translation>
    </message>
    <message>
        <source>Previous level</source>
        <translation>Föregående nivå</translation>
    </message>
    <message>
        <source>Previous visible item</source>
        <translation>Föregående synliga element</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primär</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>Skriv ut &amp;flera markerade till PDF ...</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Skriv ut ...</translation>
    </message>
    <message>
        <source>Print Basis set</source>
        <translation>Skriv ut basuppsättning</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Förhands&amp;granska ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Skriv ut sektion (till PDF)</translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Skriv ut markerade listobjekt till separata PDF-filer</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Skriv ut...</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Utskrivbar - PDF-filen kan skrivas ut.</translation>
    </message>
    <message>
        <source>Printed Before Inspection</source>
        <translation>Utskriven före inspektion</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Inspektionsresultat utskrivet</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Utskrivet med Kalvora, ver. # från Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Skrivarinställningar</translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Skriver ut ritningar</translation>
    </message>
    <message>
        <source>Prioritized code, actual period</source>
        <translation>Prioriterad kod, aktuell period</translation>
    </message>
    <message>
        <source>Prioritized code, period 1</source>
        <translation>Prioriterad kod, period 1</translation>
    </message>
    <message>
        <source>Prioritized code, period 2</source>
        <translation>Prioriterad kod, period 2</translation>
    </message>
    <message>
        <source>Prioritized code, period 3</source>
        <translation>Prioriterad kod, period 3</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Prioritering av uppgifter</translation>
    </message>
    <message>
        <source>Priority 1 Task</source>
        <translation>Prioritet 1-uppgift</translation>
    </message>
    <message>
        <source>Priority 2 Task</source>
        <translation>Prioritet 2-uppgift</translation>
    </message>
    <message>
        <source>Priority 3 Task</source>
        <translation>Prioritet 3-uppgift</translation>
    </message>
    <message>
        <source>Problemdomain Translate File</source>
        <translation>Översättningsfil för problemdomänen</translation>
    </message>
    <message>
        <source>Problems with the current selected database path.</source>
        <translation>Problem med den valda databassökvägen.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.snitt</translation>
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
        <translation>Produktionsyta</translation>
    </message>
    <message>
        <source>Production, #/hour</source>
        <translation>Produktion, #/timme</translation>
    </message>
    <message>
        <source>Production, #/hour (average daily)</source>
        <translation>Produktion, #/timme (genomsnittlig daglig)</translation>
    </message>
    <message>
        <source>Production, area/hour</source>
        <translation>Produktion, yta/timme</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Produktion, yta/timme (genomsnitt per dag)</translation>
    </message>
    <message>
        <source>Production, m²/hour</source>
        <translation>Produktion, m²/timme</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Produktion, m²/timme (dagligt snitt)</translation>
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
        <translation>Program 1, prioriterat</translation>
    </message>
    <message>
        <source>Program 1, text</source>
        <translation>Program 1, text</translation>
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
        <translation>Program 2, prioriterat</translation>
    </message>
    <message>
        <source>Program 2, text</source>
        <translation>Program 2, text</translation>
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
        <translation>Program 3, prioriterat</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Program 3, text</translation>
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
        <translation>Programtext 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Programtext 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Programtext 3</translation>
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
        <translation>Programkod</translation>
    </message>
    <message>
        <source>Program code, period %1</source>
        <translation>Programkod, period %1</translation>
    </message>
    <message>
        <source>Program key</source>
        <translation>Programnyckel</translation>
    </message>
    <message>
        <source>Program key - Period length: %1</source>
        <translation>Programnyckel - periodlängd: %1</translation>
    </message>
    <message>
        <source>Program location:</source>
        <translation>Programplats:</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Programtext, period %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Programtyp</translation>
    </message>
    <message>
        <source>Program-update is available.&#13;
&#13;
Update now?</source>
        <translation>En programuppdatering finns.&#13;
&#13;
Uppdatera nu?</translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation>Programkodsbeskrivning</translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation>Programkodsbeskrivningar</translation>
    </message>
    <message>
        <source>Programcode info</source>
        <translation>Programkodsinfo</translation>
    </message>
    <message>
        <source>Programcode texts, Period %1</source>
        <translation>Programkodstexter, period %1</translation>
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
        <translation>Programkoder, period %1</translation>
    </message>
    <message>
        <source>Programfiles:</source>
        <translation>Programfiler:</translation>
    </message>
    <message>
        <source>Programs, Period %1</source>
        <translation>Program, period %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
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
        <translation>&amp;Egenskapslayout ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Egenskapslayout</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>Egenskapslayouten är för stor</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Egenskapslista</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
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
        <translation>Kvalitetsnivå</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Kvalitetsprofilkoppling</translation>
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
        <translation>Kvalitetsnamn</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Quality profile connection</source>
        <translation>Kvalitetsprofilkoppling</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>Kvalitetsprofil-id</translation>
    </message>
    <message>
        <source>Quality profile name</source>
        <translation>Kvalitetsprofilnamn</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Snabbåtkomst (sparad)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>ÅTERSTÄLLNING AV TEXTANKARE</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>OMVÄND - acceptans ligger utanför valt intervall</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Slumpvis</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Slumpvis - på alla</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Slumpvis - på valda</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Slumpvis - på otilldelade</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Läsa</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Läs till fil</translation>
    </message>
    <message>
        <source>Read about the new feautres on Brinlow's homepage.&#13;
These information will be updated frequently.</source>
        <translation>Läs om de nya funktionerna på Brinlows webbplats.&#13;
Informationen uppdateras regelbundet.</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Läsa/skriva</translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Läser ... %1</translation>
    </message>
    <message>
        <source>Rebuild was not successful.</source>
        <translation>Ombyggnaden misslyckades.</translation>
    </message>
    <message>
        <source>Rebuild was successful.</source>
        <translation>Ombyggnaden lyckades.</translation>
    </message>
    <message>
        <source>Rebuild:</source>
        <translation>Återuppbyggnad:</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Bygger om</translation>
    </message>
    <message>
        <source>Rec ID      :%1&#13;
&#13;
User ID     :%2&#13;
Level       :%3</source>
        <translation>Post-ID     :%1&#13;
&#13;
Användar-ID :%2&#13;
Nivå        :%3</translation>
    </message>
    <message>
        <source>Rec&amp;alculate Basis Models ...</source>
        <translation>Beräkna &amp;om basmodeller ...</translation>
    </message>
    <message>
        <source>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</source>
        <translation>Beräkna om/kalibrera flera gånger för en exakt beräkning och behåll aktuella värden på låsta nivåer.</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Räkna om</translation>
    </message>
    <message>
        <source>Recalculate   (%1  %2)</source>
        <translation>Beräkna om   (%1  %2)</translation>
    </message>
    <message>
        <source>Recalculate (%1 Customers)</source>
        <translation>Beräkna om (%1 kunder)</translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Beräkna om aktuell &amp;nivå ...</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in all basissets.</source>
        <translation>Räkna om alla basmodeller i alla basuppsättningar.</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in basisset.</source>
        <translation>Räkna om alla basmodeller i basuppsättningen.</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Beräkna om yta från ritningsdata i valda rum</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Beräkna om kund %1/%2</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Beräkna om kund %1/%2 - HOPPADES ÖVER (ingen plantyp vald)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Beräkna om från CAD</translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Räkna om nivå vid tilldelning/borttagning</translation>
    </message>
    <message>
        <source>Recalculate the selected basismodels.</source>
        <translation>Räkna om de valda basmodellerna.</translation>
    </message>
    <message>
        <source>Recalculating</source>
        <translation>Räknar om</translation>
    </message>
    <message>
        <source>Recalculating 	%1: %2</source>
        <translation>Beräknar om 	%1: %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>Beräknar om %1: %2</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Omberäkningsfunktion</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Omberäkningsslinga avslutad (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Förlopp för omräkning</translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Hämta basmodellinfo igen</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Hämta golvmetoder igen</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Hämta serviceprofilinfo igen</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Hämta standard</translation>
    </message>
    <message>
        <source>Recall following informations</source>
        <translation>Hämta följande information</translation>
    </message>
    <message>
        <source>Recall will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Hämtningen påverkar alla kundrelaterade nivåer!&#13;
Är det korrekt?</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Senaste/aktuella</translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Senast valda kunddatabaser</translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Reducerad</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Läs om</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Uppdateringsintervall</translation>
    </message>
    <message>
        <source>Refresh Interval (0: Info are NOT send to other users)</source>
        <translation>Uppdateringsintervall (0: Info skickas INTE till andra användare)</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Uppdatera data</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Uppdatera rutnätslistan och data</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Uppdatera ritningen</translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Uppdaterings-/åtgärdsfält. Aktivera/inaktivera genom att klicka på det eller ändra inställningarna i användaralternativen.</translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Gäller</translation>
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
        <translation>Återinför den ursprungligen slutberäknade tiden för en ny omberäkning.</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Underkänn</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation>Underkänn rum</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Underkänd</translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation>Underkännandeintervall</translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation>Villkor för underkännande:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Läs in data igen</translation>
    </message>
    <message>
        <source>Reload default values for this option-sheet.</source>
        <translation>Läs in standardvärdena för detta inställningsblad igen.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Läs in lönerelaterade kostnader på olåsta kostnadsvärden igen.</translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Stanna i skapandeläge tills escape/avbryt...</translation>
    </message>
    <message>
        <source>Remain.</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Remark 1</source>
        <translation>Anmärkning 1</translation>
    </message>
    <message>
        <source>Remark 2</source>
        <translation>Anmärkning 2</translation>
    </message>
    <message>
        <source>Remarks/Comments</source>
        <translation>Anmärkningar/kommentarer</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Kom ihåg lösenordet</translation>
    </message>
    <message>
        <source>Remote Guest</source>
        <translation>Fjärrgäst</translation>
    </message>
    <message>
        <source>Remote Guest ???</source>
        <translation>Fjärrgäst ???</translation>
    </message>
    <message>
        <source>Remote Service</source>
        <translation>Fjärrservice</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Ta bort objektdubbletter från valda basmodeller</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Ta bort dubbletter av unikt ID</translation>
    </message>
    <message>
        <source>Remove corrupt department owner identifications</source>
        <translation>Ta bort skadade ägar-id:n för avdelningar</translation>
    </message>
    <message>
        <source>Remove corrupt leveldepartments and connections</source>
        <translation>Ta bort skadade nivåavdelningar och kopplingar</translation>
    </message>
    <message>
        <source>Remove corrupt levels</source>
        <translation>Ta bort skadade nivåer</translation>
    </message>
    <message>
        <source>Remove corrupt work plans and connections</source>
        <translation>Ta bort skadade arbetsplaner och kopplingar</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Ta bort rutnät av den valda typen från de rum som klickas på med penseln.</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Ta bort markering som resultatfält</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Ta bort urvalet av specifika arbetsplaner.</translation>
    </message>
    <message>
        <source>Removing corrupted levels from db</source>
        <translation>Tar bort skadade nivåer från databasen</translation>
    </message>
    <message>
        <source>Removing plan link to Level sum</source>
        <translation>Tar bort planens koppling till nivåsumman</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Numrera om index på valda nivåer</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Återöppnad för inmatning</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparera</translation>
    </message>
    <message>
        <source>Repair Customer Database (Current)</source>
        <translation>Reparera kunddatabas (aktuell)</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Reparera databas</translation>
    </message>
    <message>
        <source>Repair User Database (Current)</source>
        <translation>Reparera användardatabas (aktuell)</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations</source>
        <translation>Reparera basmodellens golvrelationer</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations    (This option is time-consuming)</source>
        <translation>Reparera basmodellens golvrelationer    (det här alternativet är tidskrävande)</translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Reparationen är klar</translation>
    </message>
    <message>
        <source>Repair customer database  (Registered customer data)</source>
        <translation>Reparera kunddatabas  (registrerade kunddata)</translation>
    </message>
    <message>
        <source>Repair customer-database?</source>
        <translation>Reparera kunddatabasen?</translation>
    </message>
    <message>
        <source>Repair finished</source>
        <translation>Reparationen är klar</translation>
    </message>
    <message>
        <source>Repair object and objectset relations</source>
        <translation>Reparera relationer mellan objekt och objektuppsättningar</translation>
    </message>
    <message>
        <source>Repair objects and objectsets relation</source>
        <translation>Reparera relationen mellan objekt och objektuppsättningar</translation>
    </message>
    <message>
        <source>Repair room floor relations</source>
        <translation>Reparera rummens golvrelationer</translation>
    </message>
    <message>
        <source>Repair user database</source>
        <translation>Reparera användardatabas</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Reparera användardatabasen?</translation>
    </message>
    <message>
        <source>Repaired AutoInc index</source>
        <translation>Reparerat autoinc-index</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Reparerar</translation>
    </message>
    <message>
        <source>Repairing, please wait...</source>
        <translation>Reparerar, vänta...</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Ersätt objektens typrelationer</translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation>Ersätt alla element</translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation>Ersätt elementet</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Report Drawings</source>
        <translation>Rapportritningar</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Rapportlayouter:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Rapportnamn</translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Rapportlayouter</translation>
    </message>
    <message>
        <source>Represent.</source>
        <translation>Repres.</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Kravdefinition</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Återställ placeringen av "Kalvora"s huvudfönster</translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Återställ ikonstatus</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Återställ lösenord</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Återställ tid</translation>
    </message>
    <message>
        <source>Reset Time On Selected Customer</source>
        <translation>Återställ tid på vald kund</translation>
    </message>
    <message>
        <source>Reset Time On Selected Level</source>
        <translation>Återställ tid på vald nivå</translation>
    </message>
    <message>
        <source>Reset all option setup to default</source>
        <translation>Återställ alla alternativ till standard</translation>
    </message>
    <message>
        <source>Reset all option setup...</source>
        <translation>Återställ alla alternativ...</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Återställ färger till DXF</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Återställ lösenord</translation>
    </message>
    <message>
        <source>Reset password for user %1</source>
        <translation>Återställ lösenord för användare %1</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Återställ inställningar</translation>
    </message>
    <message>
        <source>Reset text anchor on selected room(s)</source>
        <translation>Återställ textankare i valda rum</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1" and all levels below? Nothing is recalculated.</source>
        <translation>Återställa tids- och kostnadssiffrorna för "%1" och alla nivåer under? Inget beräknas om.</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1"? Nothing is recalculated.</source>
        <translation>Återställa tids- och kostnadssiffrorna för "%1"? Inget beräknas om.</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Återställning</translation>
    </message>
    <message>
        <source>Resetting a password requires today's code from Brinlow.&#13;
Do you want to continue?&#13;
&#13;
Support number: %1</source>
        <translation>Återställning av ett lösenord kräver dagens kod från Brinlow.&#13;
Vill du fortsätta?&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>Resetting password</source>
        <translation>Återställning av lösenord</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Upplösning: %1 lpi  </translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Result field</source>
        <translation>Resultatfält</translation>
    </message>
    <message>
        <source>Result field...</source>
        <translation>Resultatfält...</translation>
    </message>
    <message>
        <source>Result fields</source>
        <translation>Resultatfält</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultat:</translation>
    </message>
    <message>
        <source>Results from Kalvora's Data Repair Tool</source>
        <translation>Resultat från Kalvoras verktyg för datareparation</translation>
    </message>
    <message>
        <source>Resume Sync</source>
        <translation>Återuppta synkronisering</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Granskad</translation>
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
        <translation>Höger</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Höger knapp</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation>Riskpunkter</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Room Categories (Basis Models)</source>
        <translation>Rumskategorier (basmodeller)</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Rumsgrupp</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Rumsgrupp(er)</translation>
    </message>
    <message>
        <source>Room Grouping/Sorting</source>
        <translation>Gruppering/sortering av rum</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Rumsgrupper</translation>
    </message>
    <message>
        <source>Room Grp.</source>
        <translation>Rumsgr.</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Rumsinfo</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Rumsinfofönster</translation>
    </message>
    <message>
        <source>Room Part</source>
        <translation>Rumsdel</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Rumsstorlek</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Rumstextlayouter</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Rumstexter</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Rumstexter.....</translation>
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
        <translation>Texter på rumsritningar</translation>
    </message>
    <message>
        <source>Room group</source>
        <translation>Rumsgrupp</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Rumsgruppsfaktor</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Rumsgrupper</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Rumsinfo</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Rumsinformation</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Rumsnummer</translation>
    </message>
    <message>
        <source>Room part</source>
        <translation>Rumsdel</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Rumstexter</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Lokaler</translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Rum valda för inspektion / inspekterade</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Rum orörbara</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Rum kunde inte skapas från DXF-lagret:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Rum skapades från lagren:</translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation>Rum+</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Rotate cleaningdays left</source>
        <translation>Rotera städdagar åt vänster</translation>
    </message>
    <message>
        <source>Rotate cleaningdays right</source>
        <translation>Rotera städdagar åt höger</translation>
    </message>
    <message>
        <source>Rotate the work left.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Flytta arbetet åt vänster.&#13;
&#13;
Kombinerat med:&#13;
[Shift] för flyttning av inventarier&#13;
[Ctrl]   för flyttning av golv&#13;
&#13;
[Ctrl] + [Shift]  för flyttning av både golv och inventarier</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Flytta arbetet åt höger.&#13;
&#13;
Kombinerat med:&#13;
[Shift] för flyttning av inventarier&#13;
[Ctrl]   för flyttning av golv&#13;
&#13;
[Ctrl] + [Shift]  för flyttning av både golv och inventarier</translation>
    </message>
    <message>
        <source>Rotate thorough floor left</source>
        <translation>Rotera grundligt golv åt vänster</translation>
    </message>
    <message>
        <source>Rotate thorough floor right</source>
        <translation>Rotera grundligt golv åt höger</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory left</source>
        <translation>Rotera grundligt golv/inventarier åt vänster</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory right</source>
        <translation>Rotera grundligt golv/inventarier åt höger</translation>
    </message>
    <message>
        <source>Rotate thorough inventory left</source>
        <translation>Rotera grundligt inventarier åt vänster</translation>
    </message>
    <message>
        <source>Rotate thorough inventory right</source>
        <translation>Rotera grundligt inventarier åt höger</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Roterad (avråds)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (%2)</source>
        <translation>Rundnr och namn för period %1 (%2)</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 ()</source>
        <translation>Rundnr och namn för period %1 ()</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (UNKNOWN)</source>
        <translation>Rundnr och namn för period %1 (OKÄND)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Avrundning</translation>
    </message>
    <message>
        <source>Row count</source>
        <translation>Antal rader</translation>
    </message>
    <message>
        <source>Row count...</source>
        <translation>Antal rader...</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Radhöjd</translation>
    </message>
    <message>
        <source>Row height...</source>
        <translation>Radhöjd...</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Rts-flödeskontroll för indata</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Linjal</translation>
    </message>
    <message>
        <source>Run repair</source>
        <translation>Kör reparation</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Kör urval</translation>
    </message>
    <message>
        <source>Runtime settings</source>
        <translation>Körningsinställningar</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Körningsinställningar.........</translation>
    </message>
    <message>
        <source>S&amp;elect "all"</source>
        <translation>Välj "&amp;alla"</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>V&amp;älj alla</translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>Välj &amp;period</translation>
    </message>
    <message>
        <source>S&amp;elect all</source>
        <translation>Välj &amp;alla</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppa</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/K</translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>SÖK I ALLA</translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>SQL-databasutbyte (*.sde);;Alla filer(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL Server-autentisering</translation>
    </message>
    <message>
        <source>SQL Version Related Options</source>
        <translation>Alternativ för SQL-version</translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>STOPP !</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SUMMA</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>TILLÄGGSTID</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Löner ...</translation>
    </message>
    <message>
        <source>Salaries</source>
        <translation>Löner</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Lön</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation>Lön...</translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Provtagning</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Lör</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lördag</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save   </source>
        <translation>Spara   </translation>
    </message>
    <message>
        <source>Save Adress data</source>
        <translation>Spara adressdata</translation>
    </message>
    <message>
        <source>Save Contact data</source>
        <translation>Spara kontaktdata</translation>
    </message>
    <message>
        <source>Save Errors to file</source>
        <translation>Spara fel till fil</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Spara objektdata</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Spara i snabbref.</translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Spara alla ändringar av inställningarna.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Spara som standard</translation>
    </message>
    <message>
        <source>Save as system Sheet...</source>
        <translation>Spara som systemblad...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Spara kategoriinformation.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Spara objekt</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation>Spara söklista</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Spara sökprofilen,
på disk eller
på knapparna för snabbsökprofiler.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Spara information om tilläggstid.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Spara på disk</translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Spara på disk...</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>Spara i snabbref. %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Spara i vyref. %1</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Scale 10%</source>
        <translation>Skala 10%</translation>
    </message>
    <message>
        <source>Scale 100 %</source>
        <translation>Skala 100 %</translation>
    </message>
    <message>
        <source>Scale 15%</source>
        <translation>Skala 15%</translation>
    </message>
    <message>
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Skala 1:XXX  (25-5000)</translation>
    </message>
    <message>
        <source>Scale 25%</source>
        <translation>Skala 25%</translation>
    </message>
    <message>
        <source>Scale 5%</source>
        <translation>Skala 5%</translation>
    </message>
    <message>
        <source>Scale 50%</source>
        <translation>Skala 50%</translation>
    </message>
    <message>
        <source>Scale 7,5%</source>
        <translation>Skala 7,5%</translation>
    </message>
    <message>
        <source>Scale By Ruler (Selected Drawingparts)</source>
        <translation>Skala med linjal (valda ritningsdelar)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Skala ritning</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Skala nivågrafik</translation>
    </message>
    <message>
        <source>Scale Marked Drawing Parts</source>
        <translation>Skala markerade ritningsdelar</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Skala vald nivågrafik</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Skala efter mätning av yta:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Skala efter det markerade rummets yta:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Skalfaktor</translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Skalar nivågrafiken</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>Skalan måste vara mellan 1:25 och 1:5000</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Skala det valda efter procent:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Skala det valda efter skalvärden:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Skala valda delar av ritningen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Sökfiler (*.seh);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.LCK files</source>
        <translation>Sök efter PDOXUSRS.LCK-filer</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.NET files</source>
        <translation>Sök efter PDOXUSRS.NET-filer</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Sök från</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Sökinformation</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Söklista</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>Sökprofilen är för djupt nästlad</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>Sökprofilen är för stor</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Sökresultat</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>Sökvärdet är inte ett tal</translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>Söker efter inaktiva användare.....</translation>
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
        <translation>Flik för sekundär info synlig?</translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Avsnittslayouter</translation>
    </message>
    <message>
        <source>Section Layouts.....</source>
        <translation>Sektionslayouter.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Sektionsinfo</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Lista över sektionslayouter</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Sektionslayouter</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Sektionsnamn</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Sektionsverktyg</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sektioner</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>Välj "TabCon"-drivrutin eller kommunikationsport</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Markera &amp;alla</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Välj &amp;inga</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>Välj i&amp;nga</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Select All &amp;Visible Rooms</source>
        <translation>Markera alla s&amp;ynliga rum</translation>
    </message>
    <message>
        <source>Select Assistant(s)</source>
        <translation>Välj assistent(er)</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Välj basmodell(er)</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Välj databas</translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Välj avdelning(ar), typ %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Välj golvtyp(er)</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Välj hygienisk rumstyp(er)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Välj enskilt</translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Välj inspektör(er)</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>Välj NIR-hygienprofil(er)</translation>
    </message>
    <message>
        <source>Select Nested Building Floors From Current Selection</source>
        <translation>Markera underliggande byggnadsvåningar från aktuell markering</translation>
    </message>
    <message>
        <source>Select Nested Buildings From Current Selection</source>
        <translation>Markera underliggande byggnader från aktuell markering</translation>
    </message>
    <message>
        <source>Select Nested Customers From Current Selection</source>
        <translation>Markera underliggande kunder från aktuell markering</translation>
    </message>
    <message>
        <source>Select Nested Spaces From Current Selection</source>
        <translation>Markera underliggande rum från aktuell markering</translation>
    </message>
    <message>
        <source>Select Only ACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Markera endast AKTIVA rum (minska aktuell markering)</translation>
    </message>
    <message>
        <source>Select Only INACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Markera endast INAKTIVA rum (minska aktuell markering)</translation>
    </message>
    <message>
        <source>Select Only Rooms (Reduce Current Selection)</source>
        <translation>Markera endast rum (minska aktuell markering)</translation>
    </message>
    <message>
        <source>Select Quality Profile(s)</source>
        <translation>Välj kvalitetsprofil(er)</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Välj rumsgrupp(er)</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Välj serviceprofil(er)</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Välj arbetsledare</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Välj team</translation>
    </message>
    <message>
        <source>Select Workplan(s)</source>
        <translation>Välj arbetsplaner</translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Välj en Paradox-databas</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Välj en målmapp</translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Välj en mapp för kundernas dokument</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Välj en mapp för kundernas bilder/foton</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Välj ett filnamnsformat</translation>
    </message>
    <message>
        <source>Select a picture.</source>
        <translation>Välj en bild.</translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Välj aktuell period</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Markera alla misslyckades: %1</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workpart-time</source>
        <translation>Välj alla med ledig tid i arbetsplanens arbetsdelar</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workparts</source>
        <translation>Välj alla med lediga arbetsdelar i arbetsplanen</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Välj en objekttyp:</translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Välj som standard/använd digitizer</translation>
    </message>
    <message>
        <source>Select customer database</source>
        <translation>Välj kunddatabas</translation>
    </message>
    <message>
        <source>Select customer database location</source>
        <translation>Välj kunddatabasens plats</translation>
    </message>
    <message>
        <source>Select database</source>
        <translation>Välj databas</translation>
    </message>
    <message>
        <source>Select database connection</source>
        <translation>Välj databasanslutning</translation>
    </message>
    <message>
        <source>Select information:</source>
        <translation>Välj information:</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Välj språk</translation>
    </message>
    <message>
        <source>Select options</source>
        <translation>Välj alternativ</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Välj sökning</translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Välj undertyp till rutnätstypen</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Välj de bockar som krävs för acceptans:</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras system files.</source>
        <translation>Välj sökvägen till Kalvoras systemfiler.</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras user files.</source>
        <translation>Välj sökvägen till Kalvoras användarfiler.</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation>Välj underkännandepunkten:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Välj underkännandevärden för bock(ar):</translation>
    </message>
    <message>
        <source>Select user database</source>
        <translation>Välj användardatabas</translation>
    </message>
    <message>
        <source>Select user database location</source>
        <translation>Välj användardatabasens plats</translation>
    </message>
    <message>
        <source>Select workplan...</source>
        <translation>Välj arbetsplan...</translation>
    </message>
    <message>
        <source>Select workplans</source>
        <translation>Välj arbetsplaner</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Markerade</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Vald databas:</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Vald arbetstyp och städrunda</translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation>Vald och ovanför i listan</translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation>Vald och nedanför i listan</translation>
    </message>
    <message>
        <source>Selected conversion points</source>
        <translation>Valda konverteringspunkter</translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation>Valda rum (på ritningen)</translation>
    </message>
    <message>
        <source>Selected tasks.</source>
        <translation>Valda uppgifter.</translation>
    </message>
    <message>
        <source>Selected workplan</source>
        <translation>Vald arbetsplan</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Valpunkter</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Flytta längst bak</translation>
    </message>
    <message>
        <source>Send to Device Server</source>
        <translation>Skickad till enhetsserver</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Skickar uppgifterna från flikarna Allmänt och Avancerat till den valda COM-porten.</translation>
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
        <translation>Servernamn</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Servernamn:</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servrar</translation>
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
        <translation>Koppling till serviceprofil</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Val av serviceprofil</translation>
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
        <translation>Servicenamn</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service profile Name</source>
        <translation>Serviceprofilnamn</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>Serviceprofil-id</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Flik för serviceprofil synlig?</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Serviceprofiler</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Uppsättning</translation>
    </message>
    <message>
        <source>Set Additional Requirements Connection For Selected Basismodel(s)</source>
        <translation>Ange koppling till tilläggskrav för valda basmodeller</translation>
    </message>
    <message>
        <source>Set All Factors To</source>
        <translation>Sätt alla faktorer till</translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Ange alternativt namn på SQL-användardatabas</translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Sätt kalibrering</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Använd färgtema %1</translation>
    </message>
    <message>
        <source>Set Factor To</source>
        <translation>Sätt faktor till</translation>
    </message>
    <message>
        <source>Set Holidays To Zero</source>
        <translation>Sätt helgdagar till noll</translation>
    </message>
    <message>
        <source>Set Hygienic Room Type For Selected Basismodel(s)</source>
        <translation>Ange hygienisk rumstyp för valda basmodeller</translation>
    </message>
    <message>
        <source>Set NIR (Primary) Profile For Selected Basismodel(s)</source>
        <translation>Ange NIR-profil (primär) för valda basmodeller</translation>
    </message>
    <message>
        <source>Set NIR (Secondary) Profile For Selected Basismodel(s)</source>
        <translation>Ange NIR-profil (sekundär) för valda basmodeller</translation>
    </message>
    <message>
        <source>Set NIR (Tertiary) Profile For Selected Basismodel(s)</source>
        <translation>Ange NIR-profil (tertiär) för valda basmodeller</translation>
    </message>
    <message>
        <source>Set Room Group For Selected Basismodel(s)</source>
        <translation>Ange rumsgrupp för valda basmodeller</translation>
    </message>
    <message>
        <source>Set all freqs to avg. daily operations</source>
        <translation>Sätt alla frekvenser till snitt dagliga moment</translation>
    </message>
    <message>
        <source>Set data on level while selecting a basismodel.</source>
        <translation>Ange data på nivå vid val av basmodell.</translation>
    </message>
    <message>
        <source>Set data on level while selecting a service profile.</source>
        <translation>Ange data på nivå vid val av serviceprofil.</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Ange standardvärden</translation>
    </message>
    <message>
        <source>Set digitizer buttons</source>
        <translation>Ange digitizerknappar</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Ange golvtyp och metoder (på nya nivåer)</translation>
    </message>
    <message>
        <source>Set info to the following plantype(s)</source>
        <translation>Ange info för följande plantyp(er)</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Ange namn</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Sätt slumpvisa färger/mönster på alla rutnät</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Sätt slumpvisa färger/mönster på det valda rutnätet</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Ställ in känsligheten för digitizermusens rörelser.</translation>
    </message>
    <message>
        <source>Set this time to all other days</source>
        <translation>Sätt den här tiden på alla andra dagar</translation>
    </message>
    <message>
        <source>Set/change NIR hygiene profiles.</source>
        <translation>Ange/ändra NIR-hygienprofiler.</translation>
    </message>
    <message>
        <source>Set/change frequency profiles.</source>
        <translation>Ange/ändra frekvensprofiler.</translation>
    </message>
    <message>
        <source>Set/change furnish level</source>
        <translation>Ange/ändra möbleringsnivå</translation>
    </message>
    <message>
        <source>Set/change hygienic roomtype.</source>
        <translation>Ange/ändra hygienisk rumstyp.</translation>
    </message>
    <message>
        <source>Set/change name.</source>
        <translation>Ange/ändra namn.</translation>
    </message>
    <message>
        <source>Set/change parameter values.</source>
        <translation>Ange/ändra parametervärden.</translation>
    </message>
    <message>
        <source>Set/change programcodes.</source>
        <translation>Ange/ändra programkoder.</translation>
    </message>
    <message>
        <source>Set/change quality profile.</source>
        <translation>Ange/ändra kvalitetsprofil.</translation>
    </message>
    <message>
        <source>Set/change serviceprofile id.</source>
        <translation>Ange/ändra serviceprofil-id.</translation>
    </message>
    <message>
        <source>Set/change shortname.</source>
        <translation>Ange/ändra kortnamn.</translation>
    </message>
    <message>
        <source>Set/change window parameter values.</source>
        <translation>Ange/ändra fönsterparametervärden.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Settings, User related</source>
        <translation>Inställningar, användarrelaterade</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flera</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Skugga vänster</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Skugga höger</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blad</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Blad</translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation>Skiftrundor</translation>
    </message>
    <message>
        <source>Shift Work Rounds</source>
        <translation>Rundor i skiftarbete</translation>
    </message>
    <message>
        <source>Shift work</source>
        <translation>Skiftarbete</translation>
    </message>
    <message>
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>Visa &amp;text på verktygsknappar</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Kort beskrivning</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kortnamn</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>Kort id</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kortnamn</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Kort anteckning</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Kortnamn/kolumnnamn</translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Ska nivåer med arbetsstatus "Ny" behålla denna status?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Show Classic Free Time Coloring</source>
        <translation>Visa klassisk färgning av ledig tid</translation>
    </message>
    <message>
        <source>Show Classic Room Time Representation</source>
        <translation>Visa klassisk visning av rumstid</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation>Visa ID</translation>
    </message>
    <message>
        <source>Show Info Icons</source>
        <translation>Visa infoikoner</translation>
    </message>
    <message>
        <source>Show Level Icons</source>
        <translation>Visa nivåikoner</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Visa namn</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Visa endast veckoplaneringsinfo vid specifik filtrering</translation>
    </message>
    <message>
        <source>Show Related Images</source>
        <translation>Visa relaterade bilder</translation>
    </message>
    <message>
        <source>Show Text As</source>
        <translation>Visa text som</translation>
    </message>
    <message>
        <source>Show Time/&amp;Costs As</source>
        <translation>Visa tid/&amp;kostnader som</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation>Visa tid/kostnader som</translation>
    </message>
    <message>
        <source>Show Workstate Icons</source>
        <translation>Visa arbetsstatusikoner</translation>
    </message>
    <message>
        <source>Show a 'null char', if value is zero.</source>
        <translation>Visa ett 'nolltecken' om värdet är noll.</translation>
    </message>
    <message>
        <source>Show a warning symbol on customer options icon</source>
        <translation>Visa en varningssymbol på kundalternativikonen</translation>
    </message>
    <message>
        <source>Show all grids</source>
        <translation>Visa alla rutnät</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Visa alla uppgifter</translation>
    </message>
    <message>
        <source>Show amount for each grid element.</source>
        <translation>Visa antal för varje rutnätselement.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Visa antal på varje rutnät</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Visa yta för varje rutnätselement.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Visa yta på varje rutnät</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Visa som</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Visa tilldelning före inaktivitet</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Visa tom markering</translation>
    </message>
    <message>
        <source>Show connected work-/objecttypes</source>
        <translation>Visa kopplade arbets-/objekttyper</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Visa fast/betald tid</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Visa ledig/tillgänglig tid</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Visa rutnät</translation>
    </message>
    <message>
        <source>Show grid_x</source>
        <translation>Visa rutnät</translation>
    </message>
    <message>
        <source>Show guidelines</source>
        <translation>Visa stödlinjer</translation>
    </message>
    <message>
        <source>Show hints in listview.</source>
        <translation>Visa tips i listvyn.</translation>
    </message>
    <message>
        <source>Show hours, even if it's value is zero.</source>
        <translation>Visa timmar även om värdet är noll.</translation>
    </message>
    <message>
        <source>Show inactive identification</source>
        <translation>Visa inaktiv markering</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Visa info:</translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Visa senaste versionshistorik ...</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Visningsläge</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Visa omålade rutnät</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation>Visa endast använda uppgifter</translation>
    </message>
    <message>
        <source>Show painted grids</source>
        <translation>Visa målade rutnät</translation>
    </message>
    <message>
        <source>Show popup warning</source>
        <translation>Visa popup-varning</translation>
    </message>
    <message>
        <source>Show revision</source>
        <translation>Visa versionshistorik</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Visa sekunder</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Visa synkroniseringsmapp</translation>
    </message>
    <message>
        <source>Show text as</source>
        <translation>Visa text som</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Visa rubrik</translation>
    </message>
    <message>
        <source>Show trim round ID</source>
        <translation>Visa trimrunde-ID</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Visa trimtext  (från kundens inställningar)</translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Visa använda / alla</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Visa använd/planerad tid</translation>
    </message>
    <message>
        <source>Show warning by flashing customer options icon</source>
        <translation>Visa varning genom att låta kundalternativikonen blinka</translation>
    </message>
    <message>
        <source>Show x and y axis</source>
        <translation>Visa x- och y-axel</translation>
    </message>
    <message>
        <source>Show...</source>
        <translation>Visa...</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>Visade trim&amp;rundor</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Visas som genomsnittlig daglig yta och tid.</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Visas som text</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Visas som total daglig yta och tid.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Visade data:</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Visade uppgifter</translation>
    </message>
    <message>
        <source>Shown time period</source>
        <translation>Visad tidsperiod</translation>
    </message>
    <message>
        <source>Shown trim round</source>
        <translation>Visad trimrunda</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Visad trimrunda&#13;
(använd [Skift]+knapp för att välja flera)</translation>
    </message>
    <message>
        <source>Shutting Down...</source>
        <translation>Stänger av...</translation>
    </message>
    <message>
        <source>Sight cursor</source>
        <translation>Siktmarkör</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation>Enkla beräkningsdata, minuter</translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Enkla tidsbaserade data</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Enkel datarepresentation.</translation>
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
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Storlek %1</translation>
    </message>
    <message>
        <source>Size %1 pt</source>
        <translation>Storlek %1 pt</translation>
    </message>
    <message>
        <source>Skift fra nuværende plantype %1</source>
        <translation>Byt från nuvarande plantyp %1</translation>
    </message>
    <message>
        <source>Skift plantype</source>
        <translation>Byt plantyp</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Ta bort alla objekt</translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Små rutor</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Små fönsterrutor</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Fäst mot &amp;rutnät</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>Fäst mot &amp;hjälplinjer</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Fäst mot rutnät</translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Fäst mot stödlinjer</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Programvara (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Några</translation>
    </message>
    <message>
        <source>Some of the connections between the customer and the key figures are missing!</source>
        <translation>Några av kopplingarna mellan kunden och nyckeltalen saknas!</translation>
    </message>
    <message>
        <source>Some settings needed for calulating customer are missing.</source>
        <translation>Vissa inställningar som behövs för att beräkna kunden saknas.</translation>
    </message>
    <message>
        <source>Sort by &amp;Index</source>
        <translation>Sortera efter &amp;index</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Sortera efter &amp;namn</translation>
    </message>
    <message>
        <source>Sort by &amp;Number</source>
        <translation>Sortera efter n&amp;ummer</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Rumsgrupp</translation>
    </message>
    <message>
        <source>Space Part</source>
        <translation>Rumsdel</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Utrymmen</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>Sp&amp;anska</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Specialfunktioner</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Särskild stickprovsplan (gemensam)</translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Speciella alternativ?</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Särskilda trimrundor</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Specifikt för %1</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Uppdelning</translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Storst.</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Spring Cleaning Method %1</source>
        <translation>Storstädningsmetod %1</translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Storstädningsarbete</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Storstädning, metod %1</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Storstädning m.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Spring cleaning average daily cost</source>
        <translation>Storstädning, genomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Spring cleaning average daily time</source>
        <translation>Storstädning, genomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Spring methode 1 id</source>
        <translation>Storstädning, metod 1, id</translation>
    </message>
    <message>
        <source>Spring methode 1 name</source>
        <translation>Storstädning, metod 1, namn</translation>
    </message>
    <message>
        <source>Spring methode 2 id</source>
        <translation>Storstädning, metod 2, id</translation>
    </message>
    <message>
        <source>Spring methode 2 name</source>
        <translation>Storstädning, metod 2, namn</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Fyrkantig markör</translation>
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
        <translation>Standardmetod</translation>
    </message>
    <message>
        <source>Standard informations</source>
        <translation>Standarduppgifter</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Standardavrundat</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Standardavrundat (min. 1)</translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Standardinställning</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Standardarbete på trimrundor</translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Standarder</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Starttimme: %1&#13;Sluttimme: %2</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Starta beräkning</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Starta omberäkning</translation>
    </message>
    <message>
        <source>Start recalculation</source>
        <translation>Starta omräkning</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation>Startar omräkning av basmodeller.</translation>
    </message>
    <message>
        <source>Starting levels recalc.</source>
        <translation>Startar omberäkning av nivåer.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>Startar omberäkning av arbetsplaner.</translation>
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
        <translation>Status för visade data</translation>
    </message>
    <message>
        <source>Status&amp;bar</source>
        <translation>Statusf&amp;ält</translation>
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
        <translation>Std.-teckensnitt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbitar</translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Stoppa beräkning</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Stoppa omberäkning</translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Stoppa omräkning</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Stratifieringsplan</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>Stränglistan tillåter inte dubbletter</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Undertyp</translation>
    </message>
    <message>
        <source>Subname</source>
        <translation>Undernamn</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Dra av från rummets yta vid beräkning av golvtid.</translation>
    </message>
    <message>
        <source>Suggest recalculate while changing customer options</source>
        <translation>Föreslå omberäkning vid ändring av kundalternativ</translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Summadetaljer, egna</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Summadetaljer, totalt</translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Summa:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sön</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>Sup</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>Tilläggstid-id</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Tilläggstidsnamn</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Tillägg</translation>
    </message>
    <message>
        <source>Supp. Time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Supp. time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>SuppTime</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Suppl.</source>
        <translation>Tillägg</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Tilläggstidsuppsättning</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Supplementary time method</source>
        <translation>Tilläggstidsmetod</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation>Ytsmuts</translation>
    </message>
    <message>
        <source>Swedich long date</source>
        <translation>Svensk lång datum</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Svensk kort datum</translation>
    </message>
    <message>
        <source>Switch between periods and time/cost.</source>
        <translation>Växla mellan perioder och tid/kostnad.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Växla mellan perioder.</translation>
    </message>
    <message>
        <source>Symbol layers</source>
        <translation>Symbollager</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>Symbols And Characters</source>
        <translation>Symboler och tecken</translation>
    </message>
    <message>
        <source>Symbols And Characters.........</source>
        <translation>Symboler och tecken.........</translation>
    </message>
    <message>
        <source>Sync action</source>
        <translation>Synkåtgärd</translation>
    </message>
    <message>
        <source>Sync data with external source ...</source>
        <translation>Synkronisera data med extern källa ...</translation>
    </message>
    <message>
        <source>Syncronization Settings</source>
        <translation>Synkroniseringsinställningar</translation>
    </message>
    <message>
        <source>Syncronization method</source>
        <translation>Synkroniseringsmetod</translation>
    </message>
    <message>
        <source>Syncronize Settings</source>
        <translation>Synkronisera inställningar</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System &amp; Database Options</source>
        <translation>System &amp; databasalternativ</translation>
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
        <translation>Systemalternativ - digitizerinställningar.......</translation>
    </message>
    <message>
        <source>System Options - Other.........</source>
        <translation>Systemalternativ - övrigt.........</translation>
    </message>
    <message>
        <source>System Options.........</source>
        <translation>Systemalternativ.........</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Systeminställningar:</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>Systemdatafilen saknas!</translation>
    </message>
    <message>
        <source>System files</source>
        <translation>Systemfiler</translation>
    </message>
    <message>
        <source>System files location</source>
        <translation>Plats för systemfiler</translation>
    </message>
    <message>
        <source>System files location:</source>
        <translation>Plats för systemfiler:</translation>
    </message>
    <message>
        <source>System files path information</source>
        <translation>Information om systemfilernas sökväg</translation>
    </message>
    <message>
        <source>System options</source>
        <translation>Systemalternativ</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Systemrelation</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Systeminställningar</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation>Systemblad</translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>Tidt&amp;abell ...</translation>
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
        <translation>T1:  fliken Sekundär info</translation>
    </message>
    <message>
        <source>T2:  Floor info tab</source>
        <translation>T2:  fliken Golvinfo</translation>
    </message>
    <message>
        <source>T3:  Service profile tab</source>
        <translation>T3:  fliken Serviceprofil</translation>
    </message>
    <message>
        <source>T4:  Adresses tab</source>
        <translation>T4:  fliken Adresser</translation>
    </message>
    <message>
        <source>T5:  Contacts tab</source>
        <translation>T5:  fliken Kontakter</translation>
    </message>
    <message>
        <source>T6:  Notes tab</source>
        <translation>T6:  fliken Anteckningar</translation>
    </message>
    <message>
        <source>Table cannot be rebuilt.</source>
        <translation>Tabellen kan inte byggas om.</translation>
    </message>
    <message>
        <source>Table has no structural error.</source>
        <translation>Tabellen har inga strukturfel.</translation>
    </message>
    <message>
        <source>Table must be rebuild manually.</source>
        <translation>Tabellen måste byggas om manuellt.</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Flikar</translation>
    </message>
    <message>
        <source>Taken from the calendar</source>
        <translation>Hämtat från kalendern</translation>
    </message>
    <message>
        <source>Taken from the customers settings (worktype).</source>
        <translation>Hämtat från kundens inställningar (arbetstyp).</translation>
    </message>
    <message>
        <source>Task based cost data</source>
        <translation>Uppgiftsbaserade kostnadsdata</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Uppgiftsbaserade tidsdata</translation>
    </message>
    <message>
        <source>Tasks partly selected by other workplans.</source>
        <translation>Uppgifter delvis valda av andra arbetsplaner.</translation>
    </message>
    <message>
        <source>Tasks selected by other workplans.</source>
        <translation>Uppgifter valda av andra arbetsplaner.</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrön</translation>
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
        <translation>Team-/gruppinformation</translation>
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
        <translation>Tillfällig basmodell</translation>
    </message>
    <message>
        <source>Template files location:</source>
        <translation>Plats för mallfiler:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Tillfälligt namngiven efter det specifika urvalet?</translation>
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
        <translation>Testfunktioner (&amp;QX)</translation>
    </message>
    <message>
        <source>Test Functions 2023</source>
        <translation>Testfunktioner 2023</translation>
    </message>
    <message>
        <source>Test Funktions (QX OLD)</source>
        <translation>Testfunktioner (QX GAMMAL)</translation>
    </message>
    <message>
        <source>Test ZVR Cloud</source>
        <translation>Testa ZVR Cloud</translation>
    </message>
    <message>
        <source>Test area</source>
        <translation>Testområde</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Test av digitizerinställningarna</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Text efter:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Text före:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Textlayout</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Textlayouter</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textstorlek</translation>
    </message>
    <message>
        <source>Text after ID:</source>
        <translation>Text efter ID:</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Text före ID:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfärg</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Textfiler (*.txt);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Textinfo</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Textlayouter</translation>
    </message>
    <message>
        <source>Texts Grouped</source>
        <translation>Texter grupperade</translation>
    </message>
    <message>
        <source>Texts and sorting</source>
        <translation>Texter och sortering</translation>
    </message>
    <message>
        <source>Texts and sorting.........</source>
        <translation>Texter och sortering.........</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Texter, långa</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Texter, delvis korta</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Texter, korta</translation>
    </message>
    <message>
        <source>Texts. short</source>
        <translation>Texter. korta</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>Gr-1 ID</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Gr-1 namn</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>Gr-2 ID</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Gr-2 namn</translation>
    </message>
    <message>
        <source>Th. floor</source>
        <translation>Grdl. golv</translation>
    </message>
    <message>
        <source>Th. inv.</source>
        <translation>Grdl. inv.</translation>
    </message>
    <message>
        <source>The "quick guide" file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Filen med "snabbguiden" saknas.&#13;
&#13;
Kontakta Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The Buildings</source>
        <translation>Byggnaderna</translation>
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
        <translation>Kunddatabasen finns INTE&#13;
Välj en annan&#13;
&#13;
Databas: %1</translation>
    </message>
    <message>
        <source>The Floors</source>
        <translation>Våningarna</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>Hjälpfunktionerna är ännu inte implementerade i programmet&#13;
Använd manualen från huvudmenyn [Hjälp] -&gt; [Manual...]</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>Layouten saknas; välj en i listan.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>Namnet får inte vara tomt!</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>Resultatfältet finns på det här bladet eller på ett av underbladen!</translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>Antalet plantyper som används.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>Programmet stängs!
&#13;
&#13;Kontakta din lokala systemadministratör.</translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation>Ändringen kan inte ångras medan data sparas.&#13;
Försök igen.</translation>
    </message>
    <message>
        <source>The code of the day was incorrect</source>
        <translation>Dagens kod var felaktig</translation>
    </message>
    <message>
        <source>The connection to the server is not open</source>
        <translation>Anslutningen till servern är inte öppen</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>Anslutningen till användardatabasen har ändrats.&#13;
Programmet måste startas om...</translation>
    </message>
    <message>
        <source>The conversion file "%1" cannot be read.</source>
        <translation>Konverteringsfilen "%1" kan inte läsas.</translation>
    </message>
    <message>
        <source>The conversion file "%1" converts nothing.</source>
        <translation>Konverteringsfilen "%1" konverterar ingenting.</translation>
    </message>
    <message>
        <source>The conversion file renames the %1 "%2" to "%3", which does not exist.</source>
        <translation>Konverteringsfilen byter namn på "%2" (%1) till "%3", som inte finns.</translation>
    </message>
    <message>
        <source>The current time</source>
        <translation>Aktuell tid</translation>
    </message>
    <message>
        <source>The current user have DO NOT have access to key figures.
&#13;This include details about time and costs.
&#13;Therefore these data are not visible.</source>
        <translation>Den aktuella användaren har INTE åtkomst till nyckeltal.
&#13;Detta omfattar detaljer om tid och kostnader.
&#13;Därför visas inte dessa data.</translation>
    </message>
    <message>
        <source>The database version is to high. Update the program.</source>
        <translation>Databasversionen är för hög. Uppdatera programmet.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>Målet anger ingen databas.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>Mappen #s# med databasen har kopierats och kan väljas nu.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>Mappen %1 finns inte, uppdateringen kan inte fortsätta.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation>Elementet finns redan.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>Felet kan uppstå när ägaren till ett objekt tas bort.</translation>
    </message>
    <message>
        <source>The exchange file %1 does not exist.</source>
        <translation>Utbytesfilen %1 finns inte.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>Utbytesfilen kunde inte skapas</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>Utbytesfilen kunde inte öppnas</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>Utbytesfilen kunde inte läsas</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>Utbytesfilen kunde inte läsas (dess kolumnlista)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>Utbytesfilen kunde inte läsas (tabell %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>Utbytesfilen kunde inte skrivas</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>Utbytesfilen kunde inte skrivas: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>Filen %1 är ingen utbytesfil för databaser.</translation>
    </message>
    <message>
        <source>The following user(s) must log of:</source>
        <translation>Följande användare måste logga ut:</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Teckensnittet "%1" kan inte tas bort: rumstexten "%2" i "%3" använder det.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>Frekvensen är ogiltig. Ange en giltig frekvens.</translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>Indexet är inte unikt.&#13;
Välj ett annat för att spara data.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>Jobbet avslutades med ett okänt fel.</translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Det lager som nästa tilldelade symboler placeras på.</translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>Nivån "%1 %2" hänvisar till något som inte finns (%3 "%4").&#13;
Ta bort kopplingen?</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>Nivån har ingen ägare</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>Nivåegenskapen %1 saknar rubrik</translation>
    </message>
    <message>
        <source>The manual file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Manualfilen saknas.&#13;
&#13;
Kontakta Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The number of used backup sets. While using the Database Repair Tool, starting it, will create a backup of the selected database. Depending on the amount selected here, the system will create a new or overwrite a allready created backup set.</source>
        <translation>Antalet använda säkerhetskopieringsuppsättningar. När databasreparationsverktyget startas skapas en säkerhetskopia av den valda databasen. Beroende på antalet som väljs här skapar systemet en ny eller skriver över en redan skapad uppsättning.</translation>
    </message>
    <message>
        <source>The online help file is not jet implemented!
&#13;
&#13;Press the OK button to show the manual instead.</source>
        <translation>Onlinehjälpen är ännu inte implementerad!
&#13;
&#13;Tryck på OK för att visa manualen i stället.</translation>
    </message>
    <message>
        <source>The owner of the deleted objects is gone.</source>
        <translation>Ägaren till de borttagna objekten finns inte längre.</translation>
    </message>
    <message>
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>Den nya användarens lösenord är standardlösenordet: %1&#13;
Kom ihåg att byta det, nu eller senare.</translation>
    </message>
    <message>
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>Sökvägen till Kalvoras systemfiler. I vissa versioner samma som programmets sökväg. Men för att undvika problem i Windows Vista och 7 kan den placeras i en annan mapp.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>Sökvägen till Kalvoras användarfiler.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Bilden %1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Bilden kan inte läsas: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>Bilden är större än %1 x %2 pixlar.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation>Den tidigare valda mappen FINNS INTE LÄNGRE!&#13;
( # )</translation>
    </message>
    <message>
        <source>The process has been cancelled!</source>
        <translation>Processen har avbrutits!</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>Programmet kunde inte ansluta till servern.
&#13;Lösning: Kontrollera att datorn är
	ransluten till servern och starta sedan om programmet.</translation>
    </message>
    <message>
        <source>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</source>
        <translation>Programmet har upptäckt att en användare kan vara inloggad i databasen,&#13;
se till att ingen annan användare är inloggad innan du fortsätter.&#13;
Felet kan bero på ett tidigare oväntat programfel i&#13;
Kalvora. I så fall kan du fortsätta utan risk.</translation>
    </message>
    <message>
        <source>The program have to be shut down for language change.</source>
        <translation>Programmet måste stängas för att byta språk.</translation>
    </message>
    <message>
        <source>The program is already running.&#13;
It is only possible to run the program in one instance.</source>
        <translation>Programmet körs redan.&#13;
Programmet kan bara köras i en instans.</translation>
    </message>
    <message>
        <source>The remote-support client "%1" is not used: it must be an executable file that only its owner can change.</source>
        <translation>Fjärrsupportklienten "%1" används inte: den måste vara en körbar fil som bara dess ägare kan ändra.</translation>
    </message>
    <message>
        <source>The repair is finish and there were errors!</source>
        <translation>Reparationen är klar och det fanns fel!</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>Reparationen är klar och det fanns inga fel!</translation>
    </message>
    <message>
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>Tabellerna över rapportobjekt saknar fälten FolderID och Name</translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>Rapporten får inte vara tom; välj en i listan.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>Rumstextuppsättningen "%1" kan inte tas bort: kunden "%2" använder den.</translation>
    </message>
    <message>
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>Sökningen gav inget resultat; försök att begränsa sökkriterierna.
&#13;Ett sätt är att lämna ett av kriterierna tomt.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Sektionslayouten "%1" kan inte tas bort: sektionen "%2" använder den.</translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>Den valda databasen kan inte byta namn!
&#13;Välj en annan databas och försök igen.</translation>
    </message>
    <message>
        <source>The selected level have no customer connection.&#13;
Possibly because the data is importet from an old importfile&#13;
(from an earlier version of Kalvora).&#13;
&#13;
Please create a customer, and drag the building(s) onto it.&#13;
Then it will be possible to change the customer settings.</source>
        <translation>Den valda nivån saknar kundkoppling.&#13;
Kanske för att data har importerats från en gammal importfil&#13;
(från en tidigare version av Kalvora).&#13;
&#13;
Skapa en kund och dra byggnaden/byggnaderna till den.&#13;
Då blir det möjligt att ändra kundinställningarna.</translation>
    </message>
    <message>
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valda servern / databasen finns inte,
&#13;eller så har du inte behörighet till den.
&#13;
&#13;Sökväg: %1
&#13;
&#13;Tryck på OK för att ansluta till en annan, eller Avbryt för att avsluta!</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valda användardatabasen finns inte,
&#13;eller så har du inte behörighet till den.
&#13;
&#13;Sökväg: %1
&#13;
&#13;Tryck på OK för att ansluta till en annan, eller Avbryt för att avsluta!</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>Servern kan inte bytas när du är inloggad.
&#13;Logga ut och klicka på ändringsknappen för att byta server</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Symbolernas storlek när de tilldelas rum.</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>Källan anger ingen databas.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>Källservern hittades inte.
&#13;Försök kopiera en ny databas</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>Den sparade ritningen på %1 byte är för stor</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>Summan hör inte till någon nivå</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>Synkroniseringen misslyckades.
&#13;Ändringarna synkroniseras inte med andra användare och data kan gå förlorade
&#13;Lösning: Kontrollera att datorn är ansluten till servern och
&#13;starta sedan om programmet.
&#13;Felmeddelande: %1</translation>
    </message>
    <message>
        <source>The synchronization service is not active!
&#13;It will not be possible to synchronize with other users.
&#13;
&#13;The error can occur if the server is not active or the service is not installed on the server.
&#13;Contact your IT administrator.
&#13;
&#13;Error message: %1</source>
        <translation>Synkroniseringstjänsten är inte aktiv!
&#13;Det går inte att synkronisera med andra användare.
&#13;
&#13;Felet kan uppstå om servern inte är aktiv eller om tjänsten inte är installerad på servern.
&#13;Kontakta din IT-administratör.
&#13;
&#13;Felmeddelande: %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>Uppdateringen/säkerhetskopieringen av #s# misslyckades!</translation>
    </message>
    <message>
        <source>The user database has no users.&#13;
Please get today's code from Brinlow.&#13;
&#13;
Support number: %1</source>
        <translation>Användardatabasen har inga användare.&#13;
Hämta dagens kod från Brinlow.&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation>Användarindexet finns redan!</translation>
    </message>
    <message>
        <source>The version is discontinued.&#13;
&#13;
This version of Kalvora is no longer available for download.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>Versionen har upphört.&#13;
&#13;
Denna version av Kalvora kan inte längre laddas ned.&#13;
&#13;
Kontakta Brinlow.</translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation>När ett rum inspekteras med Tulm kvalitetsinspektion&#13;
och listan med tilläggskrav öppnas,&#13;
fylls detta tilläggskrav i med standardvärdet när rummet lämnas&#13;
och man i Tulm går tillbaka till rumslistan,&#13;
även om kravet inte har angetts.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation>Inget standardteckensnitt har definierats!</translation>
    </message>
    <message>
        <source>There are no user logged on!</source>
        <translation>Ingen användare är inloggad!</translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Det finns en ny version av programmet att ladda ned!</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>Det finns ingen användarlista.</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation>Det finns ingen giltig koppling mellan basmodellens uppsättning och objektuppsättningen!&#13;
Ändra inställningarna i basuppsättningen.</translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation>Det verkar vara problem med "kalenderprofilfilen".&#13;
&#13;
Kontrollera inställningarna under System- &amp; databasalternativ.</translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation>Det verkar finnas problem&#13;
med att ta bort den aktuella nivån!</translation>
    </message>
    <message>
        <source>These tables were not imported completely:
&#13;%1</source>
        <translation>Dessa tabeller importerades inte helt:
&#13;%1</translation>
    </message>
    <message>
        <source>This customer needs to be recalculated.</source>
        <translation>Denna kund måste beräknas om.</translation>
    </message>
    <message>
        <source>This entered password is not correct.  Please try again.</source>
        <translation>Det angivna lösenordet är felaktigt.  Försök igen.</translation>
    </message>
    <message>
        <source>This feature is not implementet, yet !</source>
        <translation>Denna funktion är inte implementerad ännu !</translation>
    </message>
    <message>
        <source>This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed.</source>
        <translation>Denna funktion stänger av den automatiska omberäkningen när en eller flera rumsuppgifter ändras. Funktionen riktar sig till användare i nätverk med mycket begränsad bandbredd och hastighet.</translation>
    </message>
    <message>
        <source>This function updates all the system definded reports.
&#13;If you have changed some of the original system reports, these may be changed back to their original form.
&#13;To prevent this in the future, make a copy of the original systym report and place the backup in the user folder.
&#13;Make the changes to this copy and use it when required.
&#13;Do you still want to continue with the update of the system reports?</source>
        <translation>Denna funktion uppdaterar alla systemdefinierade rapporter.
&#13;Om du har ändrat några av de ursprungliga systemrapporterna kan de återställas till sin ursprungliga form.
&#13;För att undvika detta i framtiden, gör en kopia av den ursprungliga systemrapporten och lägg kopian i användarmappen.
&#13;Gör ändringarna i kopian och använd den vid behov.
&#13;Vill du ändå fortsätta med uppdateringen av systemrapporterna?</translation>
    </message>
    <message>
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Detta är INTE en kunddatabas utan en användardatabas.  Leta upp en kunddatabas i stället.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Detta är INTE en användardatabas utan en kunddatabas.  Leta upp en användardatabas i stället.</translation>
    </message>
    <message>
        <source>This is probably the first time you start this program,&#13;
using this user-database.&#13;
If this is correct the user-id and password is probably&#13;
&#13;
User-ID: 9999&#13;
Password: %1</source>
        <translation>Det är troligen första gången du startar programmet&#13;
med denna användardatabas.&#13;
Om det stämmer är användar-id och lösenord troligen&#13;
&#13;
Användar-ID: 9999&#13;
Lösenord: %1</translation>
    </message>
    <message>
        <source>This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora.</source>
        <translation>Detta alternativ ställer in alla egenskaper för fönsterputs optimalt för dessa uppgifter. Aktivera det bara om fönsterputs är den huvudsakliga användningen av Kalvora.</translation>
    </message>
    <message>
        <source>This should not be possible  (%1)</source>
        <translation>Detta borde inte vara möjligt  (%1)</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>Den här systemdatafilen saknas eller finns inte i mappen UserTemplate.&#13;
&#13;
Kontakta Brinlow.</translation>
    </message>
    <message>
        <source>This will close the program, continue?</source>
        <translation>Programmet stängs, vill du fortsätta?</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Grdl. golvdagar</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Grdl. inv.dagar</translation>
    </message>
    <message>
        <source>Tho.flo.days, act.per.</source>
        <translation>Grdl.golvdagar, akt.per.</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 1</source>
        <translation>Grdl.golvdagar, period 1</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 2</source>
        <translation>Grdl.golvdagar, period 2</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 3</source>
        <translation>Grdl.golvdagar, period 3</translation>
    </message>
    <message>
        <source>Tho.inv.days, act.per.</source>
        <translation>Grdl.inv.dagar, akt.per.</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 1</source>
        <translation>Grdl.inv.dagar, period 1</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 2</source>
        <translation>Grdl.inv.dagar, period 2</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 3</source>
        <translation>Grdl.inv.dagar, period 3</translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Grundlig</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Grundliga
dagar</translation>
    </message>
    <message>
        <source>Thorough 1</source>
        <translation>Grundlig 1</translation>
    </message>
    <message>
        <source>Thorough 2</source>
        <translation>Grundlig 2</translation>
    </message>
    <message>
        <source>Thorough Floor Days</source>
        <translation>Dagar med grundlig golvstädning</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Dagar med grundlig städning av inventarier</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Grundlig metod</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Golv grundligt</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Golv och inventarier grundligt</translation>
    </message>
    <message>
        <source>Thorough floor or inv.</source>
        <translation>Golv eller inv. grundligt</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Golv eller inv. grundligt, uppdelat</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Golv eller inventarier grundligt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Golv eller inventarier grundligt, uppdelat</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided</source>
        <translation>Golv eller inventarier grundligt, uppdelat</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Golv eller inventarier grundligt, uppdelat, symboler</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Golv+inv. grundligt</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Inv. grundligt</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventarier grundligt</translation>
    </message>
    <message>
        <source>Thorough inventory, light floor</source>
        <translation>Grundliga inventarier, lätt golv</translation>
    </message>
    <message>
        <source>Thorough inventory, no floor</source>
        <translation>Grundliga inventarier, inget golv</translation>
    </message>
    <message>
        <source>Thorough inventory, thorough floor</source>
        <translation>Grundliga inventarier, grundligt golv</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Grundlig met.</translation>
    </message>
    <message>
        <source>Thorough method 1</source>
        <translation>Grundlig metod 1</translation>
    </message>
    <message>
        <source>Thorough method 2</source>
        <translation>Grundlig metod 2</translation>
    </message>
    <message>
        <source>Thorough-1</source>
        <translation>Grundlig-1</translation>
    </message>
    <message>
        <source>Thorough-2</source>
        <translation>Grundlig-2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundlig</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Grundligt arbete på: (ÄNNU INTE IMPLEMENTERAT)</translation>
    </message>
    <message>
        <source>Thousand and decimal separator</source>
        <translation>Tusen- och decimalavgränsare</translation>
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
        <translation>Skärpt</translation>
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
        <translation>Tidtabell</translation>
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
        <translation>Tid per 2 veckor</translation>
    </message>
    <message>
        <source>Time per 3 weeks</source>
        <translation>Tid per 3 veckor</translation>
    </message>
    <message>
        <source>Time per 4 weeks</source>
        <translation>Tid per 4 veckor</translation>
    </message>
    <message>
        <source>Time per clean.day</source>
        <translation>Tid/städdag</translation>
    </message>
    <message>
        <source>Time per cleaningday</source>
        <translation>Tid per städdag</translation>
    </message>
    <message>
        <source>Time per half year</source>
        <translation>Tid per halvår</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Tid per månad</translation>
    </message>
    <message>
        <source>Time per period</source>
        <translation>Tid per period</translation>
    </message>
    <message>
        <source>Time per quarter year</source>
        <translation>Tid per kvartal</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Tid per vecka</translation>
    </message>
    <message>
        <source>Time per year</source>
        <translation>Tid per år</translation>
    </message>
    <message>
        <source>Time representation</source>
        <translation>Tidsrepresentation</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Tid representerad.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Använd tid: %1</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Tid, bas</translation>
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
        <translation>Tid/kostnad per &amp;2 veckor</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;3 Weeks</source>
        <translation>Tid/kostnad per &amp;3 veckor</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;4 Weeks</source>
        <translation>Tid/kostnad per &amp;4 veckor</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Half Year</source>
        <translation>Tid/kostnad per &amp;halvår</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Month</source>
        <translation>Tid/kostnad per &amp;månad</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Period</source>
        <translation>Tid/kostnad per &amp;period</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Quarter Year</source>
        <translation>Tid/kostnad per &amp;kvartal</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Week</source>
        <translation>Tid/kostnad per &amp;vecka</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Year</source>
        <translation>Tid/kostnad per &amp;år</translation>
    </message>
    <message>
        <source>Time/costs per 2 weeks</source>
        <translation>Tid/kostnad per 2 veckor</translation>
    </message>
    <message>
        <source>Time/costs per 3 weeks</source>
        <translation>Tid/kostnad per 3 veckor</translation>
    </message>
    <message>
        <source>Time/costs per 4 weeks</source>
        <translation>Tid/kostnad per 4 veckor</translation>
    </message>
    <message>
        <source>Time/costs per half year</source>
        <translation>Tid/kostnad per halvår</translation>
    </message>
    <message>
        <source>Time/costs per month</source>
        <translation>Tid/kostnad per månad</translation>
    </message>
    <message>
        <source>Time/costs per period</source>
        <translation>Tid/kostnad per period</translation>
    </message>
    <message>
        <source>Time/costs per quarter year</source>
        <translation>Tid/kostnad per kvartal</translation>
    </message>
    <message>
        <source>Time/costs per week</source>
        <translation>Tid/kostnad per vecka</translation>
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
        <translation>Tid/runda</translation>
    </message>
    <message>
        <source>Time/week</source>
        <translation>Tid/vecka</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Tid/år</translation>
    </message>
    <message>
        <source>Timer Behaviour.........</source>
        <translation>Timerbeteende.........</translation>
    </message>
    <message>
        <source>Timer behaviour</source>
        <translation>Timerbeteende</translation>
    </message>
    <message>
        <source>Timeset</source>
        <translation>Tidsuppsättning</translation>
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
        <translation>Till basmodell:</translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>Till höjd</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>Till bredd</translation>
    </message>
    <message>
        <source>To Workplan:</source>
        <translation>Till arbetsplan:</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Längst bak</translation>
    </message>
    <message>
        <source>To plantype(s)</source>
        <translation>Till plantyp(er)</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation>För att inte skriva över data som du kan ha ändrat&#13;
lägger den här importen till systemdata till dina nuvarande data.&#13;
Därför kan en eller flera uppgifter&#13;
förekomma dubbelt efter importen.&#13;
&#13;
Vill du fortsätta importera systemdata?</translation>
    </message>
    <message>
        <source>To room:</source>
        <translation>Till rum:</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Dagens kod</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Växla</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>För få lämpliga rum för stickprovet, saknas:</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överkant</translation>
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
        <translation>Total yta</translation>
    </message>
    <message>
        <source>Total Rooms</source>
        <translation>Rum totalt</translation>
    </message>
    <message>
        <source>Total [%1%2]</source>
        <translation>Totalt [%1%2]</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Totalt antal dagar per år</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Total tid använd: %1</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Totalt antal veckor per år</translation>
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
        <translation>Genomskinliga rum</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Genomskinlig bakgrundsfärg</translation>
    </message>
    <message>
        <source>Tree text sorting (%1)</source>
        <translation>Sortering av trädtexter (%1)</translation>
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
        <translation>Trimmetod</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Trimrunda</translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Trim met.</translation>
    </message>
    <message>
        <source>Trim method 1</source>
        <translation>Trimmetod 1</translation>
    </message>
    <message>
        <source>Trim method 2</source>
        <translation>Trimmetod 2</translation>
    </message>
    <message>
        <source>Trim not used ?</source>
        <translation>Trim används inte?</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrundor</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trimarbete</translation>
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
        <translation>Trim-1 namn</translation>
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
        <translation>Trim-2 namn</translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Trimbaserade tidsdata</translation>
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
        <translation>Sant</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tis</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tisdag</translation>
    </message>
    <message>
        <source>Turn OFF automatic recalculation</source>
        <translation>Stäng AV automatisk omberäkning</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Slå på och av lager för synlighet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Typ av ritningsmarkör</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Skalningstyp</translation>
    </message>
    <message>
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>ANVÄNDAREN STOPPADE DEN PÅGÅENDE REPARATIONEN....</translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>ANVÄNDAR-ID FINNS INTE.&#13;
Välj ett annat....</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>Tilldelningsläget kan inte användas medan de synliga ritningsdelarna går utöver "kund".&#13;
&#13;
Ändra de synliga ritningsnivåerna i menyn [Visa] -&gt; [Synliga nivåer].</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan inte skriva till %1</translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Ta bort tilldelningen av valda 'rum'.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Ej tilldelad</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Ej tilldelat arbete!</translation>
    </message>
    <message>
        <source>Under:</source>
        <translation>Under:</translation>
    </message>
    <message>
        <source>Underlaying, from current position</source>
        <translation>Underliggande, från aktuell position</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understruken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>Unikt ID</translation>
    </message>
    <message>
        <source>Unique id  (auto generated)</source>
        <translation>Unikt id  (skapas automatiskt)</translation>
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
        <translation>Enhetsbaserad</translation>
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
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation>Okänd ref., kunde inte läggas till</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Lås upp alla kostnader</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Olåst</translation>
    </message>
    <message>
        <source>Unprioritized Task</source>
        <translation>Ej prioriterad uppgift</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Orörd</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Oanvänd</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update Marked Area And Circumference Fields (from Drawing Data)</source>
        <translation>Uppdatera markerade fält för yta och omkrets (från ritningsdata)</translation>
    </message>
    <message>
        <source>Update Marked Area Fields (from Drawing Data)</source>
        <translation>Uppdatera markerade fält för yta (från ritningsdata)</translation>
    </message>
    <message>
        <source>Update Marked Circumference Field (from Drawing Data)</source>
        <translation>Uppdatera markerat omkretsfält (från ritningsdata)</translation>
    </message>
    <message>
        <source>Update States</source>
        <translation>Uppdatera status</translation>
    </message>
    <message>
        <source>Update System&amp;reports</source>
        <translation>U&amp;ppdatera systemrapporter</translation>
    </message>
    <message>
        <source>Update has been downloaded.&#13;
&#13;
Do you want to update now?&#13;
&#13;
Remember that the program is currently installed on&#13;
%1</source>
        <translation>Uppdateringen har laddats ned.&#13;
&#13;
Vill du uppdatera nu?&#13;
&#13;
Kom ihåg att programmet för närvarande är installerat i&#13;
%1</translation>
    </message>
    <message>
        <source>Update history:</source>
        <translation>Uppdateringshistorik:</translation>
    </message>
    <message>
        <source>Update system reports ?</source>
        <translation>Uppdatera systemrapporter ?</translation>
    </message>
    <message>
        <source>Updated From File</source>
        <translation>Uppdaterad från fil</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Uppdaterar %1</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Uppdatering klar...</translation>
    </message>
    <message>
        <source>Updating LevelDepartment</source>
        <translation>Uppdaterar nivåernas avdelningar</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>Uppdaterar veckoplanering</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>Uppdatering av data krävs</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Uppdatera databas</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uppgradera</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>Uppgradera den markerade databasen - med en säkerhetskopia av originaldata i en undermapp.</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Uppe till vänster</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Använd</translation>
    </message>
    <message>
        <source>Use "%1" as the remote-support client from now on?</source>
        <translation>Använda "%1" som fjärrsupportklient från och med nu?</translation>
    </message>
    <message>
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Använd Kalvoras sökfunktion för att hitta ändrade id:n genom att söka efter '(Check ID)*' i namnet.</translation>
    </message>
    <message>
        <source>Use defined ISO-code names</source>
        <translation>Använd definierade namn på ISO-koder</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Använd definierade namn på symbollager</translation>
    </message>
    <message>
        <source>Use local</source>
        <translation>Använd lokal</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Använd lokalt definierad frekv.</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Använd nummer (dörrnr) som primär identifiering (utskrift).</translation>
    </message>
    <message>
        <source>Use the alternative contact names</source>
        <translation>Använd de alternativa kontaktnamnen</translation>
    </message>
    <message>
        <source>Use the alternative furnish level texts</source>
        <translation>Använd de alternativa texterna för möbleringsnivå</translation>
    </message>
    <message>
        <source>Use the alternative level names</source>
        <translation>Använd de alternativa nivånamnen</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>Använd de kundspecifika ISO-kodnamnen</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>Använd de kundspecifika kontaktnamnen</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Använd denna som standardmetod för objektet.</translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Använd:  använda nivåer</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Använd</translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Använda objektuppsättningar</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Används av:</translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Använd kalender</translation>
    </message>
    <message>
        <source>Used time</source>
        <translation>Använd tid</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Används för att tilldela standardtilldelningen av arbete (objekt-/arbetstyp)
Vänsterklicka för att tilldela och högerklicka för att ta bort tilldelningen.</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Använd trimrunda</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Använda trimrundor</translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Använda/alla</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Användaradministration</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Användardefinierad %1</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>Användardefinierad 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>Användardefinierad 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>Användardefinierad 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>Användardefinierad 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>Användardefinierad 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>Användardefinierad 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>Användardefinierad 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>Användardefinierad 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>Användardefinierad 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>Användardefinierad 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Användar-ID</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>Användar-ID:</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Användarinfo</translation>
    </message>
    <message>
        <source>User O&amp;ptions ...</source>
        <translation>Användaralternat&amp;iv ...</translation>
    </message>
    <message>
        <source>User based options</source>
        <translation>Användarbaserade alternativ</translation>
    </message>
    <message>
        <source>User break</source>
        <translation>Avbrutet av användaren</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Användardatabasens informationsfil finns inte!</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Hantering av användardatabas</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Användardefinierad</translation>
    </message>
    <message>
        <source>User files</source>
        <translation>Användarfiler</translation>
    </message>
    <message>
        <source>User files location</source>
        <translation>Plats för användarfiler</translation>
    </message>
    <message>
        <source>User files location:</source>
        <translation>Plats för användarfiler:</translation>
    </message>
    <message>
        <source>User files path information</source>
        <translation>Information om användarfilernas sökväg</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>Användarindex</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>Användarindexet finns redan!</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Användarindex:</translation>
    </message>
    <message>
        <source>User information</source>
        <translation>Användaruppgifter</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>Användaren har INTE BEHÖRIGHET att ändra data</translation>
    </message>
    <message>
        <source>User is already on-line, please try another...&#13;
&#13;
Do you want to start operation 'Find lazy users' ?</source>
        <translation>Användaren är redan online, försök med en annan...&#13;
&#13;
Vill du starta funktionen 'Hitta lata användare' ?</translation>
    </message>
    <message>
        <source>User number</source>
        <translation>Användarnummer</translation>
    </message>
    <message>
        <source>User selection</source>
        <translation>Val av användare</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>Användar-ID</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Users (Department A+B)</source>
        <translation>Användare (avdelning A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Validera och rätta programkoder.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validera</translation>
    </message>
    <message>
        <source>Valider (og underliggende)</source>
        <translation>Validera (och underliggande)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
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
        <translation>Kontrollen lyckades.</translation>
    </message>
    <message>
        <source>Verification completed.</source>
        <translation>Kontrollen är klar.</translation>
    </message>
    <message>
        <source>Verification could not be completed.</source>
        <translation>Kontrollen kunde inte slutföras.</translation>
    </message>
    <message>
        <source>Verification unsuccessful.</source>
        <translation>Kontrollen misslyckades.</translation>
    </message>
    <message>
        <source>Verified Autoincrement Index</source>
        <translation>Kontrollerat autoincrement-index</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bekräfta</translation>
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
        <translation>Visa &amp;utskriftssektioner</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Visa bild</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Visa utskriftssektioner (på/av)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Visa ritningens egenskaper</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Visa den valda bilden i full storlek.</translation>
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
        <translation>Synligt &amp;rutnät</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Synlig DXF-&amp;grafik</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Synliga &amp;hjälplinjer</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Synlig grafik/bilder</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Synliga nivåer</translation>
    </message>
    <message>
        <source>Visible Room Comments/Notes</source>
        <translation>Synliga rumskommentarer/anteckningar</translation>
    </message>
    <message>
        <source>Visible Room Symbols</source>
        <translation>Synliga rumssymboler</translation>
    </message>
    <message>
        <source>Visible Room Texts</source>
        <translation>Synliga rumstexter</translation>
    </message>
    <message>
        <source>Visible Weekplanning info</source>
        <translation>Synlig veckoplaneringsinfo</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation>Synlig grafik</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Synliga lager</translation>
    </message>
    <message>
        <source>Visiting Adress</source>
        <translation>Besöksadress</translation>
    </message>
    <message>
        <source>Visual Week(s):</source>
        <translation>Visade veckor:</translation>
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
        <translation>Volym</translation>
    </message>
    <message>
        <source>Volume based</source>
        <translation>Volymbaserad</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Volymbaserad m/tid</translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>F.P.</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>VÄGG</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>VARNING</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>FÖNSTER</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>FP</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation>FP-frekvenser</translation>
    </message>
    <message>
        <source>WP Parameters</source>
        <translation>FP-parametrar</translation>
    </message>
    <message>
        <source>WP model</source>
        <translation>FP-modell</translation>
    </message>
    <message>
        <source>WP%1</source>
        <translation>AP%1</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>VY</translation>
    </message>
    <message>
        <source>WS+</source>
        <translation>VY+</translation>
    </message>
    <message>
        <source>Waiting for %1 User(s) to responde..</source>
        <translation>Väntar på svar från %1 användare..</translation>
    </message>
    <message>
        <source>Wal</source>
        <translation>Väg</translation>
    </message>
    <message>
        <source>Wal.1</source>
        <translation>Vägg.1</translation>
    </message>
    <message>
        <source>Wal.2</source>
        <translation>Vägg.2</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Vägg</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Väggprocent</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Vägguppsättning</translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Väggyta</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>Vägg-id</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Väggmetod</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Väggnamn</translation>
    </message>
    <message>
        <source>Wall space based</source>
        <translation>Väggytebaserad</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Väggytebaserad m/tid</translation>
    </message>
    <message>
        <source>Wall types &amp; methods, including wall based inventory</source>
        <translation>Väggtyper &amp; metoder, inklusive väggbaserade inventarier</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation>Varningsstatus</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Varning!</translation>
    </message>
    <message>
        <source>Warning! (Can't save yet)</source>
        <translation>Varning! (Kan inte spara ännu)</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varningar</translation>
    </message>
    <message>
        <source>Warnings.........</source>
        <translation>Varningar.........</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation>Skräp/damm/fläckar</translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Webbadress</translation>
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
        <translation>Vecka</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Vecka %1</translation>
    </message>
    <message>
        <source>Week Plan.</source>
        <translation>Veckoplan.</translation>
    </message>
    <message>
        <source>Week Planning</source>
        <translation>Veckoplanering</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Veckovis</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation>Val av veckoplan</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Veckoplanering</translation>
    </message>
    <message>
        <source>Weekplanning and frequencies</source>
        <translation>Veckoplanering och frekvenser</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Visningsläge för veckoplanering</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Veckor/år</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'economy area'.</source>
        <translation>Vilka nivåer ska ha full, begränsad eller ingen åtkomst till 'ekonomiområdet'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'quality area'.</source>
        <translation>Vilka nivåer ska ha full, begränsad eller ingen åtkomst till 'kvalitetsområdet'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the CAD drawings.</source>
        <translation>Vilka nivåer ska ha full, begränsad eller ingen åtkomst till CAD-ritningarna.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the key figures.</source>
        <translation>Vilka nivåer ska ha full, begränsad eller ingen åtkomst till nyckeltalen.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the leveldata.</source>
        <translation>Vilka nivåer ska ha full, begränsad eller ingen åtkomst till nivådata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the modeldata.</source>
        <translation>Vilka nivåer ska ha full, begränsad eller ingen åtkomst till modelldata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the report layouts.</source>
        <translation>Vilka nivåer ska ha full, begränsad eller ingen åtkomst till rapportlayouterna.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the system settings.</source>
        <translation>Vilka nivåer ska ha full, begränsad eller ingen åtkomst till systeminställningarna.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the work planning.</source>
        <translation>Vilka nivåer ska ha full, begränsad eller ingen åtkomst till arbetsplaneringen.</translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Vilka nivåer ska vara tillgängliga när element skapas?</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Vilka perioder instruktionen gäller:</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Vilken text visas som rubrik på ritning m/mönster</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Vilka tidsdata ska ingå i basmodellens beräknade tid</translation>
    </message>
    <message>
        <source>Which worktype(s) the instruction relates to:</source>
        <translation>Vilka arbetstyper instruktionen gäller:</translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>När ett nytt objekt kopplas till objektdetaljer...</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Helt ord</translation>
    </message>
    <message>
        <source>Wi&amp;ndow</source>
        <translation>&amp;Fönster</translation>
    </message>
    <message>
        <source>Wide (Visible properties on drawing screen)</source>
        <translation>Bred (synliga egenskaper på ritningsskärmen)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Bredd (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Fön</translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Fönst.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation>FönYta</translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation>FönOmkr.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Window Percentage</source>
        <translation>Fönsterprocent</translation>
    </message>
    <message>
        <source>Window Polish</source>
        <translation>Fönsterputs</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation>Fönsteruppsättning</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Fönsterputs</translation>
    </message>
    <message>
        <source>Window cleaning calculation.</source>
        <translation>Beräkning av fönsterputs.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Prioritet för fönsterputs</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation>Data och parametrar för fönsterputs</translation>
    </message>
    <message>
        <source>Window element types &amp; methods</source>
        <translation>Fönstertyper &amp; metoder</translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>Fönster-id</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Fönstermetod</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Fönsternamn</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Windows-autentisering</translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Fönsterrelaterade data</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Antal fönster</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Fönsteryta</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Fönsteromkrets</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Frekvensarbete på fönster</translation>
    </message>
    <message>
        <source>With/Without Time</source>
        <translation>Med/utan tid</translation>
    </message>
    <message>
        <source>Work Plan</source>
        <translation>Arbetsplan</translation>
    </message>
    <message>
        <source>Work Planning:</source>
        <translation>Arbetsplanering:</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Arbetsplaner</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Arbetstyp</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Arbetsplanering</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Arbetstakt</translation>
    </message>
    <message>
        <source>Work technical supplementary percentage</source>
        <translation>Arbetstekniskt tilläggsprocent</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Arbetstyp</translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>Arbets&amp;planer</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Arb.snitt</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Arbetstyp</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Arbetsdagar</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Arbets</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Arbetstid</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Arbetsyta</translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Arbetsyta, #</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Arbetsyta, m²</translation>
    </message>
    <message>
        <source>Working months per year</source>
        <translation>Arbetsmånader per år</translation>
    </message>
    <message>
        <source>Working weeks per year</source>
        <translation>Arbetsveckor per år</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Arbetar...</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Arbetsplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Arbetsplan X</translation>
    </message>
    <message>
        <source>Workplan connections</source>
        <translation>Kopplingar till arbetsplaner</translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Arbetsplansinfo</translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Arbetsplanrelaterade kostnader</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Arbetsplan(er)</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Arbetsplaner</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Arbetsplaners start- och sluttid</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Arbetsplaner omberäknade.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Arbetstakt</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Arbetstakt </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Arbetstakt och pers. %-tillägg</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Arbetsstatus</translation>
    </message>
    <message>
        <source>Workstate Overrules Info</source>
        <translation>Arbetsstatus går före info</translation>
    </message>
    <message>
        <source>Workstate to New</source>
        <translation>Arbetsstatus till Ny</translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation>Arbetstyp</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Filterval för arbetstyp</translation>
    </message>
    <message>
        <source>Worktypes and costs</source>
        <translation>Arbetstyper och kostnader</translation>
    </message>
    <message>
        <source>Worktypes/Costs</source>
        <translation>Arbetstyper/kostnader</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation>X-koordinater</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>X-värde (cm)</translation>
    </message>
    <message>
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>XML-fil i en mapp som alla användare av Kalvora har åtkomst till</translation>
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
        <translation>Xon/Xoff-flödeskontroll för indata</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Xon/Xoff-flödeskontroll för utdata</translation>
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
        <translation>Y-värde (cm)</translation>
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
        <translation>Yd²/timme</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Årsvis</translation>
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
        <translation>Ja till a&amp;lla</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation>Du kan bara se data, inte spara ändringar.</translation>
    </message>
    <message>
        <source>You can't execute this operation,&#13;
when you are in edit mode!</source>
        <translation>Du kan inte utföra denna åtgärd&#13;
när du är i redigeringsläge!</translation>
    </message>
    <message>
        <source>You don't have access permissions to change database.
&#13;Please contact your local database administrator.
&#13;
&#13;The application will shut down!</source>
        <translation>Du har inte behörighet att byta databas.
&#13;Kontakta din lokala databasadministratör.
&#13;
&#13;Programmet stängs!</translation>
    </message>
    <message>
        <source>You have a newer version of the program installed!</source>
        <translation>Du har en nyare version av programmet installerad!</translation>
    </message>
    <message>
        <source>You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.&#13;
&#13;
Do you want to recalculate now?</source>
        <translation>Du har just ändrat några viktiga kundinställningar. För att tids- och kostnadssummorna ska beräknas korrekt måste kunden beräknas om.&#13;
&#13;
Vill du beräkna om nu?</translation>
    </message>
    <message>
        <source>You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.&#13;
&#13;
Do you want to set these connections now?</source>
        <translation>Du har just skapat en kund. Det finns kopplingar du måste ange innan du får tillgång till basmodeller och kan beräkna tid.&#13;
&#13;
Vill du ange dessa kopplingar nu?</translation>
    </message>
    <message>
        <source>You have no access rights to change level data.</source>
        <translation>Du har ingen behörighet att ändra nivådata.</translation>
    </message>
    <message>
        <source>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</source>
        <translation>Du har valt några speciella alternativ!&#13;
Är du säker på att dessa ritningsrelaterade enheter (yta eller omkrets) ska hämtas från basmodellen?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Du har valt att validera och rätta programkoder.&#13;
Det innebär att alla basmodeller med en "felaktig" (för hög) programkod&#13;
ändras till en giltig och INTE kan återställas till den ursprungliga.&#13;
&#13;
Vill du ändå fortsätta?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all rooms with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Du har valt att validera och korrigera programkoder.&#13;
Det innebär att alla rum med en "felaktig" (för hög) programkod&#13;
ändras till en giltig och INTE kan återställas till den ursprungliga.&#13;
&#13;
Vill du ändå fortsätta?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>Du har valt för många egenskaper.</translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>Du har den senast släppta versionen av programmet installerad!</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>Du måste starta om programmet för att uppdateringen ska gälla.</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>Du måste vara på fliken "Egenskaper" för att utföra denna åtgärd !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>Du måste välja ''Visa alla'' uppgifter innan&#13;
du ändrar uppgifter eller metoder</translation>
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
        <translation>Postnr, ort</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zooma i&amp;n</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zooma &amp;ut</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>Zooma till &amp;allt</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Zooma t&amp;ill valda</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Zoom-% måste vara mellan 1 och 5000 %</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoomar</translation>
    </message>
    <message>
        <source>Zz</source>
        <translation>Zz</translation>
    </message>
    <message>
        <source>[Active Plantype]</source>
        <translation>[Aktiv plantyp]</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Aktiv]</translation>
    </message>
    <message>
        <source>[All]</source>
        <translation>[Alla]</translation>
    </message>
    <message>
        <source>[Any Value]</source>
        <translation>[Valfritt värde]</translation>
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
        <translation>[Ändrad]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Borttagen]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[Ritning ändrad]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Ange söktext här]</translation>
    </message>
    <message>
        <source>[Group A]</source>
        <translation>[Grupp A]</translation>
    </message>
    <message>
        <source>[Group B]</source>
        <translation>[Grupp B]</translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation>[Dold]</translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation>[Inaktiv]</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation>[Vänsterklicka] för att visa filen i Utforskaren.</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation>[Vänsterklicka] för att visa filen i Utforskaren.&#13;
[Högerklicka] för att öppna filen.</translation>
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
        <translation>[Inte tillgänglig]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Används inte]</translation>
    </message>
    <message>
        <source>[Objects own data]</source>
        <translation>[Objektets egna data]</translation>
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
        <translation>[Per1: metod-1]</translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation>[Per1: metod-2]</translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation>[Per2: metod-1]</translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation>[Per2: metod-2]</translation>
    </message>
    <message>
        <source>[Period Type]</source>
        <translation>[Periodtyp]</translation>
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
        <translation>[Läs]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Senast använda]</translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Granskad]</translation>
    </message>
    <message>
        <source>[Some]</source>
        <translation>[Några]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation>[Storst.: metod-1]</translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation>[Storst.: metod-2]</translation>
    </message>
    <message>
        <source>[Standard method]</source>
        <translation>[Standardmetod]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Standard]</translation>
    </message>
    <message>
        <source>[Supervisor]</source>
        <translation>[Arbetsledare]</translation>
    </message>
    <message>
        <source>[Team]</source>
        <translation>[Team]</translation>
    </message>
    <message>
        <source>[Unassigned Filter]</source>
        <translation>[Filter ej tilldelat]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Ej tilldelad]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Okänd]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Olåst]</translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Oanvänd1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Oanvänd2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Oanvänd3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Oanvänd4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Oanvänd5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Oanvänd6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Oanvänd7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Oanvänd8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[A]</translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Använd kundspecifika rubriker</translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Österrike</translation>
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
        <translation>Färöarna</translation>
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
        <translation>Nederländerna</translation>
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
        <translation>Skottland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>England och Wales</translation>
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
        <translation>Y</translation>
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
        <translation>mån</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>lör</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>sön</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>tis</translation>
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
        <translation>Må</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Lö</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Sö</translation>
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
        <translation>Var 14:e dag</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Mellanstädning (periodisk 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Översynsstädning (periodisk 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Grundlig (tung)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Veckovis</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Årsvis</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dagar</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Mellan</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Översyn</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Grundlig</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Vecka</translation>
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
        <translation>Golv</translation>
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
        <translation>Tillägg</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Vägg</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Fönst.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halvårsvis (2 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Var fjärde månad (3 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Kvartalsvis (4 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Varannan månad (6 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Varannan dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Andra period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Tredje period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Fjärde period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Årsvis</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Allt lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventarier lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Blandat: inventarier lätt, golv grundligt</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Golv lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Golv grundligt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ojämnt: inventarier grundligt, golv lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventarier grundligt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Allt grundligt</translation>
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
        <translation>Lät</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mån</translation>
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
        <translation>Övs</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Sto</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Grl</translation>
    </message>
    <message>
        <source>_ShortID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>V</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Golv: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventarier: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Varannan dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Vartannat år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Varannan månad</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Varannan vecka</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Var fjärde månad</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Var fjärde vecka</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Vart fjärde år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Kvartalsvis</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Vart femte år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Två gånger dagligen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Två gånger i månaden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Två gånger i veckan</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Två gånger om året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Tre gånger om året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Var tredje dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Vart tredje år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Var sjätte vecka</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Var tredje vecka</translation>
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
        <translation>tim</translation>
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
        <translation>Alla</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Städ</translation>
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
        <translation>Annat 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Annat 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Annat 3</translation>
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
        <translation>Fönster</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Aktiv/inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Yta, aktiv</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Yta, inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Yta, produktion snitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Yta, produktion snitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Yta, produktion snitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Yta, produktion, genomsnitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Yta, produktion, genomsnitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Yta, produktion, genomsnitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Yta, produktion, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Yta, produktion, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Yta, produktion, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Yta, produktion, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Yta, produktion, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Yta, produktion, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Yta, arbetsyta, genomsnitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Yta, arbetsyta, genomsnitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Yta, arbetsyta, genomsnitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Yta, arbetsyta, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Yta, arbetsyta, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Yta, arbetsyta, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Yta, arbete snitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Yta, arbete snitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Yta, arbete snitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Yta, arbete, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Yta, arbete, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Yta, arbete, period 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Yta, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Yta, skillnad</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Yta, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Yta, netto totalt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basuppsättning</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basmodell</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Byggnadsvåning-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Byggnadsvåning-ID och namn</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Byggnadsvåning-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Byggnadsvåningens namn</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Byggnadsvåningens nummer</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Byggnads-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Byggnads-ID och namn</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Byggnads-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Byggnadsnamn</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Byggnadsnummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. kostnader, kundrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. kostnader, avdelningsrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. kostnader, objekt- och metodrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. kostnader, arbetsplansrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. tid, ytbaserad</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. tid, daglig frekvens under period 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. tid, daglig frekvens under period 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. tid, daglig frekvens under period 3</translation>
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
        <translation>Ber. tid, inkl. storstädning</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. tid, objektbaserad</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. tid, enkel</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. tid, trimbaserad</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapitelidentifiering</translation>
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
        <translation>Kostnad, period 1, bas</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kostnad, period 1, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kostnad, period 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kostnad, period 2, bas</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kostnad, period 2, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kostnad, period 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kostnad, period 3, bas</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kostnad, period 3, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kostnad, period 3, trim</translation>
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
        <translation>Kostnad, storstädning</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Kundgrupp-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Kundgrupp-ID och namn</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Kundgruppens namn</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Kundgruppens nummer</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Kund-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Kund-ID och namn</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Kund-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Kundnamn</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Databasnamn</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Databasens sökväg och namn</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Avdelning, Typ A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Avd. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Avdelning, Typ B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Avd. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Avdelning, Typ C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Avd. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Avdelning, Typ D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Avd. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Avdelning, Typ E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Avd. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Avdelning, Typ F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Avd. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Avdelning, Typ G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Avd. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Avdelning, Typ H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Avd. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Avdelning, Typ I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Avd. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Avdelning, Typ J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Avd. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Ritningsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Externa ritningar</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, tak</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Faktor, golv</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Faktor, inventarier</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Faktor, utomhusarbete</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, tilläggstid</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, vägg</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, fönster</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Golvmetod, normal, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Golvmetod, normal, metod 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Golvmetod, normal, metod 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Golvmetod, normal, metod 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Golvmetod, normal, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Golvmetod, normal, metod 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Golvmetod, normal, metod 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Golvmetod, normal, metod 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Golvmetod, periodisk 1, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Golvmetod, periodisk 1, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Golvmetod, periodisk 2, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Golvmetod, periodisk 2, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Golvmetod, storstädning, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Golvmetod, storstädning, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Golvmetod, grundlig, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Golvmetod, grundlig, metod 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Golvmetod, grundlig, metod 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Golvmetod, grundlig, metod 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Golvmetod, grundlig, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Golvmetod, grundlig, metod 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Golvmetod, grundlig, metod 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Golvmetod, grundlig, metod 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Golvmetod, trim, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Golvmetod, trim, metod 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Golvmetod, trim, metod 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Golvmetod, trim, metod 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Golvmetod, trim, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Golvmetod, trim, metod 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Golvmetod, trim, metod 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Golvmetod, trim, metod 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Golvtyp</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Fritext</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frekvensprofil, tak</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frekvensprofil, golv</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frekvensprofil, inventarier</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frekvensprofil, utomhusarbete</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frekvensprofil, tilläggstid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frekvensprofil, vägg</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frekvensprofil, fönster</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Möbleringsnivå</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Grupper A, period 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Grupper A, period 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Grupper A, period 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Grupper B, period 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Grupper B, period 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Grupper B, period 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygiennivå</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygienisk rumstyp</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-kod 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-kod 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-kod 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-kod 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-kod 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-kod 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-kod, valfri</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identifiering</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Antal bilder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Bildreferenser</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Godkända inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Acceptansprocent</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Antal inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Oavslutade inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Underkända inspektioner</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektör</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Nivåtyp</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Nivågrafik</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Nivåbilder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Lås/lås upp</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Låsstatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygienprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygienprofil, primär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygienprofil, sekundär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygienprofil, tertiär</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kortnamn</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekt på nivå</translation>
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
        <translation>Parameter 1, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parameter 10, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parameter 11, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parameter 12, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parameter 13, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parameter 14, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parameter 15, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parameter 16, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parameter 17, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parameter 18, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parameter 19, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parameter 2, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parameter 20, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parameter 3, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parameter 4, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parameter 5, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parameter 6, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parameter 7, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parameter 8, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parameter 9, text</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Alt. programkod, period 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. programkod, period 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. programkod, period 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programkod, period 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programkod, period 1, text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programkod, period 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programkod, period 2, text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programkod, period 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programkod, period 3, text</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Rumsgrupp</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Arbetsledare, period 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Arbetsledare, period 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Arbetsledare, period 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primärt team, period 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primärt team, period 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primärt team, period 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primärt team, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primärt team, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primärt team, storstädning</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Team, period 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Team, period 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Team, period 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tid, period 1, bas</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tid, period 1, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tid, period 1, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tid, period 2, bas</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tid, period 2, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tid, period 2, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tid, period 3, bas</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tid, period 3, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tid, period 3, trim</translation>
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
        <translation>Tid, storstädning</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Ej tilldelat arbete, period 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Ej tilldelat arbete, period 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Ej tilldelat arbete, period 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Unikt ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>FP basmodell</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>FP antal</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>FP yta</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>FP omkrets</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>FP stora rutor</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>FP längd</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>FP normala rutor</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>FP parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>FP parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>FP parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>FP parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>FP parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>FP parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>FP parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>FP parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>FP parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>FP parameter 1, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>FP parameter 2, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>FP parameter 3, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>FP parameter 4, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>FP parameter 5, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>FP parameter 6, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>FP parameter 7, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>FP parameter 8, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>FP parameter 9, text</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>FP små rutor</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>FP bredd</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Väggprocent</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Väggyta</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Fönsterprocent</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbetsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primär arbetsplan, period 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primär arbetsplan, period 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primär arbetsplan, period 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primär arbetsplan, period 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primär arbetsplan, period 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primär arbetsplan, period 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primär arbetsplan, period 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primär arbetsplan, period 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primär arbetsplan, period 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primär arbetsplan, period 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primär arbetsplan, period 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primär arbetsplan, period 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primär arbetsplan, period 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primär arbetsplan, period 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primär arbetsplan, period 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primär arbetsplan, period 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primär arbetsplan, period 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primär arbetsplan, period 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primär arbetsplan, period 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primär arbetsplan, period 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primär arbetsplan, period 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primär arbetsplan, period 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primär arbetsplan, period 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primär arbetsplan, period 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primär arbetsplan, period 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primär arbetsplan, period 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primär arbetsplan, period 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primär arbetsplan, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primär arbetsplan, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primär arbetsplan, storstädning</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primär arbetsplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primär arbetsplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primär arbetsplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primär arbetsplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primär arbetsplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primär arbetsplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primär arbetsplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primär arbetsplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primär arbetsplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primär arbetsplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primär arbetsplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primär arbetsplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primär arbetsplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primär arbetsplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primär arbetsplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbetsplaner, period 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbetsplaner, period 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbetsplaner, period 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbetsplaner, period 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbetsplaner, period 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbetsplaner, period 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbetsplaner, period 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbetsplaner, period 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbetsplaner, period 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbetsplaner, period 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbetsplaner, period 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbetsplaner, period 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbetsplaner, period 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbetsplaner, period 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbetsplaner, period 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbetsplaner, period 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbetsplaner, period 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbetsplaner, period 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbetsplaner, period 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbetsplaner, period 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbetsplaner, period 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbetsplaner, period 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbetsplaner, period 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbetsplaner, period 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbetsplaner, period 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbetsplaner, period 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbetsplaner, period 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbetsplaner, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbetsplaner, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbetsplaner, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbetsplaner, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbetsplaner, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbetsplaner, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbetsplaner, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbetsplaner, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbetsplaner, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbetsplaner, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbetsplaner, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbetsplaner, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbetsplaner, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbetsplaner, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbetsplaner, per. 3/PT4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>och visa</translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>basmodell</translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>beräknas under ...</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>changed to</source>
        <translation>ändrat till</translation>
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
        <translation>dagar/period</translation>
    </message>
    <message>
        <source>days/year</source>
        <translation>dagar/år</translation>
    </message>
    <message>
        <source>department</source>
        <translation>avdelning</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>golv</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>golvtyp</translation>
    </message>
    <message>
        <source>frequency profile</source>
        <translation>frekvensprofil</translation>
    </message>
    <message>
        <source>has Workplan, with IDX</source>
        <translation>har arbetsplan med IDX</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>timme</translation>
    </message>
    <message>
        <source>hrs.</source>
        <translation>tim.</translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>hygienisk rumstyp</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>hygienisk rumstyp</translation>
    </message>
    <message>
        <source>inventory</source>
        <translation>inventarier</translation>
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
        <translation>minuter</translation>
    </message>
    <message>
        <source>month</source>
        <translation>månad</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>m²/hour</source>
        <translation>m²/timme</translation>
    </message>
    <message>
        <source>m²/hour:</source>
        <translation>m²/timme:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inga</translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>beräknas inte</translation>
    </message>
    <message>
        <source>of this</source>
        <translation>varav</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>utomhus</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation>sida/sidor</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>st.</translation>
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
        <translation>prioriterat</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>kvalitetsprofil</translation>
    </message>
    <message>
        <source>referens set to -1</source>
        <translation>referens satt till -1</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>rumsgrupp</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>serviceprofil</translation>
    </message>
    <message>
        <source>suppl.time</source>
        <translation>tilläggstid</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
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
        <translation>väggar</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>fönster</translation>
    </message>
    <message>
        <source>with factor</source>
        <translation>m/faktor</translation>
    </message>
    <message>
        <source>workplan</source>
        <translation>arbetsplan</translation>
    </message>
</context>
</TS>
