<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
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
        <translation>%1    Beräknad tid: %2    Återstående tid: %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 fritextdel(ar) hittades och togs bort.</translation>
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
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>&amp;Several Rounds</source>
        <translation>&amp;Flera rundor</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Blad</translation>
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
        <translation>2 gånger per år</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 gånger per år</translation>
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
        <translation>4 gånger per år</translation>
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
        <translation>6 gånger per år</translation>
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
        <translation>&lt;&lt; Ingen basuppsättning tilldelad &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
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
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>En ny version av Kalvora finns: %1&#13;
&#13;
Vill du ladda ned den nu?</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Godkänn bara ett ritat "rum" per registrering.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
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
        <source>Activated</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Lägg till anteckningsrad på valda</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Lägg till anteckning</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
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
        <source>Adresses</source>
        <translation>Adresser</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>Flik för adresser synlig?</translation>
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
        <translation>Alla</translation>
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
        <translation>Alla perioder</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alla typer</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Allokerat: %1   Ledigt:%2</translation>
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
        <translation>Alternativt namn på SQL-användardatabas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Antal:</translation>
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
        <translation>Är du säker på att du vill ta bort denna adress?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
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
        <translation>Är du säker på att du vill ta bort detta objekt&#13;
och dess anslutna element?</translation>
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
        <translation>Yta</translation>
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
        <translation>Ytbaserade tidsdata</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Pilmarkör</translation>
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
        <translation>Tilldela basmodell:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Tilldela avdelning:</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Tilldela kvalitetsprofil:</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Tilldela serviceprofil:</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Tilldela arbetsplan:</translation>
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
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Automatisk inloggning aktiverad...</translation>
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
        <source>Average daily costs</source>
        <translation>Genomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Genomsn. daglig kostnad</translation>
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
        <source>Average daily working area, #</source>
        <translation>Genomsnittlig daglig arbetsyta, #</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Genomsn. daglig tid</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Axlar, rutnät och stödlinjer</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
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
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>&amp;Basmodeller</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation type="unfinished"></translation>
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
        <translation>Toning (fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Toningsfunktion</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Filial</translation>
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
        <translation>Byggnad</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Byggnadsgrupp</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Byggnadsdel</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Byggnadsnummer</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Byggnader</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - axlar, rutnät och stödlinjer.....</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>CAD-ritning:</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Beräknar ackumulerade summor...</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Beräkna ytor på/av (professionell / utkast)</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Beräkna nivå när den ändrats och sparats.</translation>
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
        <translation>Den valda nivån kan inte flyttas. Den har samma användar-ID som en annan under "Ny överordnad".</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Avbryt</translation>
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
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Caps Lock: PÅ</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Tak</translation>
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
        <translation>Ändra kopplingsinfo</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Byt kunddatabas</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Byt lösen&amp;ord</translation>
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
        <translation>Ändra format</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Byt eller skapa en ny kunddatabas</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Ändra användarindexet</translation>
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
        <translation>Ändra värde</translation>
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
        <translation>Kontrollera HKEY_CLASSES_ROOT efter SQLOLEDB-enumeratorer</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Kontrollerar data...</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Söker efter uppdateringar på webbplatsen.  Vänta...</translation>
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
        <translation>Välj hur infogningen av elementet ska hanteras:</translation>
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
        <translation>Städning</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Städdagar</translation>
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
        <translation>Cmin - centiminuter</translation>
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
        <translation>Fäll ihop</translation>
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
        <translation>Kolumner</translation>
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
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Kontakttyper</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Flik för kontakter synlig?</translation>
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
        <source>Copy Methods From PlanType %1</source>
        <translation>Kopiera metoder från plantyp %1</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Kopiera plantyper</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Kopiera till Urklipp</translation>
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
        <translation>Kopiera valda nivåers id till (dörr)nummer</translation>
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
        <translation>Kopierar</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Kopierar... (tryck Esc för att avbryta)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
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
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Skapad: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Current location:</source>
        <translation>Aktuell plats:</translation>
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
        <translation>Information om aktuell användardatabas:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Customer are missing needed connections</source>
        <translation>Kunden saknar nödvändiga kopplingar</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Kunddatabas:
%1</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundnummer</translation>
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
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Gör valda nivåer mörkare medan rutnätet är på.</translation>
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
        <source>Database options</source>
        <translation>Databasalternativ</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Datummask</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dag(ar)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimaler</translation>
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
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Ta bort ALLA ritningsdata i valda rum</translation>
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
        <source>Delete free text information</source>
        <translation>Ta bort fritextinformation</translation>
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
        <source>Delete specific free drawing text line from selected</source>
        <translation>Ta bort viss fri ritningstextrad från valda</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Ta bort text från valda rum</translation>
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
        <source>Deleting object?</source>
        <translation>Ta bort objekt?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep.</source>
        <translation>Avd.</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdelning</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Inställningar för avdelningstypnamn</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Avdelningsdata</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Avdelningsrelaterade kostnader</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelningar</translation>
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
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>&amp;Utvecklare</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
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
        <source>Digitizer profile ID-number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizer-inställningar</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mapp</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Do not automatically connect any methods.</source>
        <translation>Koppla inte automatiskt några metoder.</translation>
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
        <translation>Ladda &amp;ned ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Beräkna inte om</translation>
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
        <translation>Spara inte objekt</translation>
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
        <source>Done...</source>
        <translation>Klart...</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Ritning</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Ritningsformat</translation>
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
        <translation>Enhet</translation>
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
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Exportera till E&amp;xcel ...</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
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
        <translation>Fel</translation>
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
        <source>Error destroying all lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Fel vid import.</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Fel i val av storlek</translation>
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
        <translation>Fel vid inläsning av listan!</translation>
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
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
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
        <translation>Upphör:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Utforskaren</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Framhäv</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Externa ritningar ...</translation>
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
        <source>Factor info</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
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
        <source>Find F&amp;irst</source>
        <translation>Sök &amp;första</translation>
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
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Rätta problem med "Unikt ID" på kund</translation>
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
        <translation>Golv</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Våningsgrupp</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Våningsdel</translation>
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
        <translation>Flik för golvinfo synlig?</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Våningsnummer</translation>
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
        <translation>Mappsökväg</translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Teckensnitt</translation>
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
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Tvinga ändring av "Unikt ID" på valda nivåer</translation>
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
        <translation>Hittade: %1 &#13;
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
        <translation>Frekvens&amp;tabell</translation>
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
        <translation>Frekvens&amp;tabell ...</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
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
        <source>Frequency profile</source>
        <translation>Frekvensprofil</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>Från annan användare</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Fäll ihop allt</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Funktionsanrop</translation>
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
        <translation>Möbleringsnivåer</translation>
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
        <translation>Allmänna alternativ.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Allmänna alternativ</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Kom igång (snabb&amp;guide) ...</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation type="unfinished"></translation>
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
        <translation>T:M:&amp;S</translation>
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
        <translation>Rubrik</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Tips- och informationsrad</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Hem&amp;sida ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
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
        <source>Hrs - Hours</source>
        <translation>Tim - timmar</translation>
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
        <translation>ISO-koder...</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>ISO-kod</translation>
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
        <source>Impact Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation>Brittiskt enhetssystem (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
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
        <translation>Importera databasalternativ...</translation>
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
        <translation>Importera systemalternativ...</translation>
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
        <translation>Importera användaralternativ...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Importera databasalternativ</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Importera systemalternativ</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Ange det alternativa namnet på SQL-användardatabasen:</translation>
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
        <translation>Infogar</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Infogar... (tryck Esc för att avbryta)</translation>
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
        <translation>Inspektör</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Heltalsspill</translation>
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
        <translation>Ogiltigt argument för datumkodning</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ogiltigt argument för tidskodning</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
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
        <source>Inventory</source>
        <translation>Inventarier</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Invertera markering (&amp;endast rum)</translation>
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
        <translation>Utfärdad:</translation>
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
        <translation>Nyckeltal</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Nyckeltal:</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Nyckelinfo</translation>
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
        <source>Last changed: %1</source>
        <translation>Senast ändrad: %1</translation>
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
        <translation>Längdfel !</translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>Storleken på en del av nivågrafiken måste vara mellan 1 och 50 000 cm</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Nivåinformation</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Nivåtyp:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lätt</translation>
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
        <source>Link References</source>
        <translation type="unfinished"></translation>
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
        <source>Load option from other user...</source>
        <translation>Läs in alternativ från annan användare...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Läs in alternativ från användare</translation>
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
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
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
        <translation>Logga in på ZVR Cloud</translation>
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
        <translation>Gör rum genomskinliga (på/av)&#13;
Denna funktion är särskilt användbar när du arbetar med nivågrafik.</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Välj kunddatabas manuellt...</translation>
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
        <translation>Mät längd (linjal)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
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
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Met&amp;hods</source>
        <translation>&amp;Metoder</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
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
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Metriskt enhetssystem (cm/m/m2)</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - minuter</translation>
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
        <translation>Minuter</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Kund saknas</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Fil saknas</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Modelldata:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månadsvis</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>Flytta D&amp;XF-grafik</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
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
        <translation>Flytta vald grafik bakom annan grafik</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Flytta vald grafik framför annan grafik</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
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
        <translation>NIR-föroreningar</translation>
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
        <translation>NIR-profiler</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>NIR-riskpunkter</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Smal</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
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
        <translation>Ny under</translation>
    </message>
    <message>
        <source>New User-db</source>
        <translation>Ny användardatabas</translation>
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
        <translation>Nästa grupp</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Nästa nivå</translation>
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
        <source>No</source>
        <translation type="unfinished"></translation>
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
        <source>No inspection</source>
        <translation type="unfinished"></translation>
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
        <source>No new program-update available!</source>
        <translation>Ingen ny programuppdatering finns!</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Ingen omberäkning</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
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
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Normalt golv</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Normala inventarier</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Inte räknad vid denna punkt</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Inte implementerat!</translation>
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
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Flik för anteckningar synlig?</translation>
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
        <translation>Ob&amp;jekt</translation>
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
        <source>Object name:</source>
        <translation>Objektnamn:</translation>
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
        <translation>Objekt</translation>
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
        <translation>Vid skapande av kund föreslås datakopplingar</translation>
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
        <source>Online update</source>
        <translation>Onlineuppdatering</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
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
        <translation>Öppna vald databas</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Öppnar databas</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Organization ID:</source>
        <translation>Organisations-ID:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Övriga alternativ.........</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Annan färg....</translation>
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
        <source>Other programs:</source>
        <translation>Andra program:</translation>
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
        <source>Outdoor</source>
        <translation>Utomhus</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over:</source>
        <translation type="unfinished"></translation>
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
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>SKRIV UT SKÄRM: %1</translation>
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
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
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
        <source>Pattern</source>
        <translation>Mönster</translation>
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
        <translation>Pausa synkronisering</translation>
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
        <translation>Period</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Period 3</translation>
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
        <translation>Periodisk 1</translation>
    </message>
    <message>
        <source>Periodic 1 Work</source>
        <translation>Periodiskt arbete 1</translation>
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
        <translation>Personer</translation>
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
        <translation>Piktogram</translation>
    </message>
    <message>
        <source>Pictogram colors</source>
        <translation>Piktogramfärger</translation>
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
        <source>Plantype %1</source>
        <translation>Plantyp %1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Plattformsinfo:</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Observera att dessa inställningar återställs till sitt&#13;
ursprungliga läge vid programstart.</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Ange ID och lösenord.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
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
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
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
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>Skriv ut &amp;flera markerade till PDF ...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Förhands&amp;granska ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Skriv ut markerade listobjekt till separata PDF-filer</translation>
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
        <translation>Översättningsfil för problemdomänen</translation>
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
        <translation>Produktion, #/timme</translation>
    </message>
    <message>
        <source>Production, #/hour (average daily)</source>
        <translation>Produktion, #/timme (genomsnittlig daglig)</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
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
        <source>Program location:</source>
        <translation>Programplats:</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation type="unfinished"></translation>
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
        <source>Programfiles:</source>
        <translation>Programfiler:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>&amp;Egenskapslayout ...</translation>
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
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Kvalitetsinspektion:</translation>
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
        <translation>Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Kvalitetsinspektion</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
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
        <translation>Läsa</translation>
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
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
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
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Beräkna om aktuell &amp;nivå ...</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Beräkna om yta från ritningsdata i valda rum</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Beräkna om från CAD</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Omberäkningsfunktion</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Ta emot</translation>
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
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Uppdaterings-/åtgärdsfält. Aktivera/inaktivera genom att klicka på det eller ändra inställningarna i användaralternativen.</translation>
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
        <translation>Stanna i skapandeläge tills escape/avbryt...</translation>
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
        <source>Remove Unique ID Dublets</source>
        <translation>Ta bort dubbletter av unikt ID</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Numrera om index på valda nivåer</translation>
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
        <source>Repair customer-database?</source>
        <translation>Reparera kunddatabasen?</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Reparera användardatabasen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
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
        <source>Report Drawings</source>
        <translation>Rapportritningar</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Rapportlayouter:</translation>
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
        <translation>Återställ ikonstatus</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Återuppta synkronisering</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Granskad</translation>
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
        <translation>Rumsgrupper</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Rumstexter</translation>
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
        <translation>Rumsnummer</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Lokaler</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Rum orörbara</translation>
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
        <translation>Rotera</translation>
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
        <translation>Körningsinställningar</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Körningsinställningar.........</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>Välj &amp;period</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>SÖK I ALLA</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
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
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Löner ...</translation>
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
        <source>Save Object data</source>
        <translation>Spara objektdata</translation>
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
        <translation>Spara objekt</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Skalar nivågrafiken</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Sökresultat</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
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
        <translation>Välj</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Markera &amp;alla</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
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
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Välj databas</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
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
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Välj aktuell period</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Markera alla misslyckades: %1</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Välj som standard/använd digitizer</translation>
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
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Markerade</translation>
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
        <translation>Skicka</translation>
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
        <translation>Separat tri&amp;mtid</translation>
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
        <translation>Serviceprofiler</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Servicenivå</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Flik för serviceprofil synlig?</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Ange alternativt namn på SQL-användardatabas</translation>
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
        <source>Set digitizer buttons</source>
        <translation>Ange digitizerknappar</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Ange golvtyp och metoder (på nya nivåer)</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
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
        <translation>Visa &amp;text på verktygsknappar</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kortnamn</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Ska nivåer med arbetsstatus "Ny" behålla denna status?</translation>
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
        <translation>Visa infoikoner</translation>
    </message>
    <message>
        <source>Show Level Icons</source>
        <translation>Visa nivåikoner</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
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
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Visa senaste versionshistorik ...</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Visa omålade rutnät</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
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
        <source>Shown Trim &amp;Rounds</source>
        <translation>Visade trim&amp;rundor</translation>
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
        <translation>Stänger av...</translation>
    </message>
    <message>
        <source>Sight cursor</source>
        <translation>Siktmarkör</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Enkla tidsbaserade data</translation>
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
        <translation>Storlek %1 pt</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Ta bort alla objekt</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Fäst mot stödlinjer</translation>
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
        <source>Spanis&amp;h</source>
        <translation>Sp&amp;anska</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Storstädningsarbete</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Fyrkantig markör</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Standardinställning</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Starttimme: %1&#13;Sluttimme: %2</translation>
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
        <translation>Stränglistan tillåter inte dubbletter</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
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
        <source>Supervisor</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Tilläggstid</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>Tidt&amp;abell ...</translation>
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
        <source>Task based cost data</source>
        <translation>Uppgiftsbaserade kostnadsdata</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Uppgiftsbaserade tidsdata</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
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
        <source>Template files location:</source>
        <translation>Plats för mallfiler:</translation>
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
        <translation>Textstorlek</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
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
        <source>Texts. short</source>
        <translation>Texter. korta</translation>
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
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>Hjälpfunktionerna är ännu inte implementerade i programmet&#13;
Använd manualen från huvudmenyn [Hjälp] -&gt; [Manual...]</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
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
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>Anslutningen till användardatabasen har ändrats.&#13;
Programmet måste startas om...</translation>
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
        <source>The element already exists.</source>
        <translation>Elementet finns redan.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>Felet kan uppstå när ägaren till ett objekt tas bort.</translation>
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
        <translation>Indexet är inte unikt.&#13;
Välj ett annat för att spara data.</translation>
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
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>Sökvägen till Kalvoras systemfiler. I vissa versioner samma som programmets sökväg. Men för att undvika problem i Windows Vista och 7 kan den placeras i en annan mapp.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>Sökvägen till Kalvoras användarfiler.</translation>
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
        <translation>Den tidigare valda mappen FINNS INTE LÄNGRE!&#13;
( # )</translation>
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
        <translation>Den valda nivån saknar kundkoppling.&#13;
Kanske för att data har importerats från en gammal importfil&#13;
(från en tidigare version av Kalvora).&#13;
&#13;
Skapa en kund och dra byggnaden/byggnaderna till den.&#13;
Då blir det möjligt att ändra kundinställningarna.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Det finns en ny version av programmet att ladda ned!</translation>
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
        <translation>Det verkar finnas problem&#13;
med att ta bort den aktuella nivån!</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Grundlig</translation>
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
        <source>Thorough floor or inventory</source>
        <translation>Golv eller inventarier grundligt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Golv eller inventarier grundligt, uppdelat</translation>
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
        <source>Thorough_x</source>
        <translation>Grundlig</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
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
        <translation>Tidtabell</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation type="unfinished"></translation>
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
        <source>Time/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation type="unfinished"></translation>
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
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Tips.........</translation>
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
        <translation>Till rum:</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Dagens kod</translation>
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
        <translation>Genomskinliga rum</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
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
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Trimbaserade tidsdata</translation>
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
        <translation>Stäng AV automatisk omberäkning</translation>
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
        <translation>Typ av ritningsmarkör</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>ANVÄNDAR-ID FINNS INTE.&#13;
Välj ett annat....</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan inte skriva till %1</translation>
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
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>Unikt ID</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Enhetssystem</translation>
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
        <source>Updating %1</source>
        <translation>Uppdaterar %1</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Uppdatering klar...</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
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
        <source>Use defined ISO-code names</source>
        <translation>Använd definierade namn på ISO-koder</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Använd definierade namn på symbollager</translation>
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
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Använd:  använda nivåer</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Använd kalender</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Användardefinierad %1</translation>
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
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Användarindex:</translation>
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
        <source>Username:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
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
        <translation>Visning</translation>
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
        <translation>Visningstid</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Synlig DXF-&amp;grafik</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Synlig grafik/bilder</translation>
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
        <translation>F.P.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>VARNING</translation>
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
        <translation>Vägg</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Veckovis</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Veckoplanering</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Vilka nivåer ska vara tillgängliga när element skapas?</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>När ett nytt objekt kopplas till objektdetaljer...</translation>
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
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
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
        <source>Work type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>Arbets&amp;planer</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Arbetsyta, #</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Arbetsplanrelaterade kostnader</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Arbetsplaners start- och sluttid</translation>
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
        <translation>XML-fil i en mapp som alla användare av Kalvora har åtkomst till</translation>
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
        <translation>År</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Årsvis</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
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
        <translation>Du har den senast släppta versionen av programmet installerad!</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>Du måste vara på fliken "Egenskaper" för att utföra denna åtgärd !</translation>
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
        <translation>Zoomar</translation>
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
        <translation>[Ange söktext här]</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>min:sek</translation>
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
        <translation>text</translation>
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
