<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AccountForm</name>
    <message>
        <source>Enter the address of the server or calendar to sync with.</source>
        <translation>Inserisci l&apos;indirizzo del server o del calendario da sincronizzare.</translation>
    </message>
</context>
<context>
    <name>BackgroundImport</name>
    <message>
        <source>Reading %1 ...</source>
        <translation>Lettura di %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version 1.50</source>
        <translation>Version 1.50</translation>
    </message>
</context>
<context>
    <name>CAccountDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Account del calendario</translation>
    </message>
    <message>
        <source>Server or calendar &amp;URL:</source>
        <translation>&amp;URL del server o del calendario:</translation>
    </message>
    <message>
        <source>https://dav.example.org/</source>
        <translation>https://dav.example.org/</translation>
    </message>
    <message>
        <source>U&amp;ser:</source>
        <translation>U&amp;tente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Sync with this calendar</source>
        <translation>Sincronizza con questo calendario</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>Calendars found by Test</source>
        <translation>Calendari trovati dalla prova</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The password comes from &quot;Password Command&quot; in the profile: leave the field empty.</source>
        <translation>La password viene da «Password Command» nel profilo: lascia vuoto il campo.</translation>
    </message>
    <message>
        <source>(stored in the keyring)</source>
        <translation>(conservata nel portachiavi)</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: a password entered here cannot be kept.</source>
        <translation>Nessun portachiavi (Secret Service) è attivo: una password inserita qui non può essere conservata.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: Tidewell will ask for the password at each start, or set &quot;Password Command&quot; in the profile.</source>
        <translation>Nessun portachiavi (Secret Service) è attivo: Tidewell chiederà la password a ogni avvio, oppure imposta «Password Command» nel profilo.</translation>
    </message>
    <message>
        <source>The password could not be kept in the keyring: %1</source>
        <translation>Non è stato possibile conservare la password nel portachiavi: %1</translation>
    </message>
    <message>
        <source>The password was not kept: there is no server address to keep it for.</source>
        <translation>La password non è stata conservata: non c&apos;è un indirizzo del server a cui associarla.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Prova in corso...</translation>
    </message>
    <message>
        <source>The test was stopped.</source>
        <translation>La prova è stata fermata.</translation>
    </message>
    <message>
        <source>&amp;Calendars found by Test (ticked ones are synced):</source>
        <translation>&amp;Calendari trovati dalla prova (si sincronizzano quelli spuntati):</translation>
    </message>
    <message>
        <source>&amp;New items go to</source>
        <translation>&amp;Nuovi promemoria in</translation>
    </message>
    <message>
        <source>New items go to</source>
        <translation>Nuovi promemoria in</translation>
    </message>
</context>
<context>
    <name>CAddItemDlg</name>
    <message>
        <source>Add New Item</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
    <message>
        <source>05</source>
        <translation>05</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>01</source>
        <translation>01</translation>
    </message>
    <message>
        <source>02</source>
        <translation>02</translation>
    </message>
    <message>
        <source>03</source>
        <translation>03</translation>
    </message>
    <message>
        <source>04</source>
        <translation>04</translation>
    </message>
    <message>
        <source>06</source>
        <translation>06</translation>
    </message>
    <message>
        <source>07</source>
        <translation>07</translation>
    </message>
    <message>
        <source>08</source>
        <translation>08</translation>
    </message>
    <message>
        <source>09</source>
        <translation>09</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Hour :Minute</source>
        <translation>Ora :Minuto</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tit.:</translation>
    </message>
    <message>
        <source>PlaySound</source>
        <translation>Con suono</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>PathName</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Ripeti:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>Wave Files(*.wav) (*.wav);;All Files(*.*) (*)</source>
        <translation>File Wave(*.wav) (*.wav);;Tutti i file(*.*) (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no hour: type an hour from 0 to 23, or from 1 to 12 with am or pm.</source>
        <translation>«%1» non è un&apos;ora: scrivi un&apos;ora da 0 a 23, o da 1 a 12 con am o pm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no minute: type a minute from 0 to 59.</source>
        <translation>«%1» non è un minuto: scrivi un minuto da 0 a 59.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the minute twice: type the hour alone, or the whole time with the minute at 00.</source>
        <translation>«%1» dà il minuto due volte: scrivi l&apos;ora da sola, o l&apos;orario intero con il minuto a 00.</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Modifica elemento</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>The item was not saved.</source>
        <translation>L&apos;elemento non è stato salvato.</translation>
    </message>
    <message>
        <source>The item was not added.</source>
        <translation>L&apos;elemento non è stato aggiunto.</translation>
    </message>
    <message>
        <source>It was shown, changed or removed meanwhile; Check Items lists it as it is now.</source>
        <translation>Nel frattempo è stato mostrato, cambiato o rimosso; Vedi elementi lo elenca com&apos;è ora.</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Ogni giorno feriale</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Ogni 2 settimane</translation>
    </message>
    <message>
        <source>Every month on the same weekday</source>
        <translation>Ogni mese, stesso giorno della settimana</translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>Ogni mese l&apos;ultimo giorno</translation>
    </message>
</context>
<context>
    <name>CCalendarApp</name>
    <message>
        <source>I wil Remind You here as well as Sound You Have Set!</source>
        <translation>Ti avviserò qui, con il suono che hai scelto!</translation>
    </message>
</context>
<context>
    <name>CCalendarDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Account del calendario</translation>
    </message>
    <message>
        <source>No keyring is running to keep the password.
Password of %1 at %2:</source>
        <translation>Nessun portachiavi è attivo per conservare la password.
Password di %1 su %2:</translation>
    </message>
    <message>
        <source>Error loading bitmap</source>
        <translation>Errore nel caricamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Today is %1</source>
        <translation>Oggi è %1</translation>
    </message>
</context>
<context>
    <name>CCheckItemsDlg</name>
    <message>
        <source>Check Items</source>
        <translation>Vedi elementi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Items of the day</source>
        <translation>Elementi del giorno</translation>
    </message>
    <message>
        <source>Select Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Select Date</source>
        <translation>Scegli la data</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>File iCalendar (*.ics);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete the reminder &quot;%1&quot; of %2 at %3?</source>
        <translation>Eliminare il promemoria «%1» del %2 alle %3?</translation>
    </message>
    <message>
        <source>It does not come again: every repeat goes with it.</source>
        <translation>Non torna più: ogni ripetizione se ne va con lui.</translation>
    </message>
    <message>
        <source>The reminder was shown, changed or removed meanwhile: it is listed as it is now.</source>
        <translation>Nel frattempo il promemoria è stato mostrato, cambiato o rimosso: è elencato com&apos;è ora.</translation>
    </message>
</context>
<context>
    <name>CMissedDlg</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Promemoria persi</translation>
    </message>
    <message>
        <source>These reminders came while %1 was not running:</source>
        <translation>Questi promemoria sono arrivati mentre %1 non era attivo:</translation>
    </message>
    <message>
        <source>Missed reminders</source>
        <translation>Promemoria persi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>while you were away</source>
        <translation>mentre eri via</translation>
    </message>
    <message>
        <source>while %1 was not running</source>
        <translation>mentre %1 non era attivo</translation>
    </message>
    <message>
        <source>These reminders came %1:</source>
        <translation>Questi promemoria sono arrivati %1:</translation>
    </message>
    <message>
        <source>The oldest %1 of %2 reminders that came %3:</source>
        <translation>I %1 più vecchi dei %2 promemoria arrivati %3:</translation>
    </message>
</context>
<context>
    <name>CRemindDlg</name>
    <message>
        <source>It&apos;s time for me to ...</source>
        <translation>È ora di ...</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Font&amp;Color:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>Today&apos;s Color:</source>
        <translation>Colore di oggi:</translation>
    </message>
    <message>
        <source>&lt;&lt;...</source>
        <translation>&lt;&lt;...</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>Spegni il computer</translation>
    </message>
    <message>
        <source>Shut-down time</source>
        <translation>Ora di spegnimento</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Sempre sopra</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Avvia con il desktop</translation>
    </message>
    <message>
        <source>Calendar &amp;Account...</source>
        <translation>&amp;Account calendario...</translation>
    </message>
    <message>
        <source>Show reminders as desktop notifications</source>
        <translation>Promemoria come notifiche del desktop</translation>
    </message>
</context>
<context>
    <name>CShutDownDlg</name>
    <message>
        <source>Shut Down Your Computer</source>
        <translation>Spegni il tuo computer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Your Computer Will be Shut Down !</source>
        <translation>Il tuo computer sta per essere spento!</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop calendar with timed reminders. Everything else is in the menu of its tray icon.</source>
        <translation>Un calendario da scrivania con promemoria a orario. Tutto il resto è nel menu della sua icona nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto e termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra la versione e termina.</translation>
    </message>
    <message>
        <source>Adds the reminders of an iCalendar file to the calendar, prints what it did and ends.</source>
        <translation>Aggiunge al calendario i promemoria di un file iCalendar, stampa cosa ha fatto e termina.</translation>
    </message>
    <message>
        <source>FILE.ics</source>
        <translation>FILE.ics</translation>
    </message>
    <message>
        <source>Writes every reminder to an iCalendar file, prints what it did and ends.</source>
        <translation>Scrive tutti i promemoria in un file iCalendar, stampa cosa ha fatto e termina.</translation>
    </message>
    <message>
        <source>Syncs the reminders once with the calendar account set in the profile, prints what it did and ends.</source>
        <translation>Sincronizza una volta i promemoria con l&apos;account del calendario impostato nel profilo, stampa cosa ha fatto e termina.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Give one of --import, --export and --sync.</source>
        <translation>Indica solo una tra --import, --export e --sync.</translation>
    </message>
    <message>
        <source>Give one file to import or export.</source>
        <translation>Indica un solo file da importare o esportare.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
</context>
<context>
    <name>MonthFace</name>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Jan.,</source>
        <translation>gen.,</translation>
    </message>
    <message>
        <source>Feb.,</source>
        <translation>feb.,</translation>
    </message>
    <message>
        <source>Mar.,</source>
        <translation>mar.,</translation>
    </message>
    <message>
        <source>Apr.,</source>
        <translation>apr.,</translation>
    </message>
    <message>
        <source>May,</source>
        <translation>mag.,</translation>
    </message>
    <message>
        <source>Jun.,</source>
        <translation>giu.,</translation>
    </message>
    <message>
        <source>July,</source>
        <translation>lug.,</translation>
    </message>
    <message>
        <source>Aug.,</source>
        <translation>ago.,</translation>
    </message>
    <message>
        <source>Sept.,</source>
        <translation>set.,</translation>
    </message>
    <message>
        <source>Oct.,</source>
        <translation>ott.,</translation>
    </message>
    <message>
        <source>Nov.,</source>
        <translation>nov.,</translation>
    </message>
    <message>
        <source>Dec.,</source>
        <translation>dic.,</translation>
    </message>
</context>
<context>
    <name>NotificationPresenter</name>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Scarta</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>Tidewell: no X11 display (platform &quot;%1&quot;): the calendar is an ordinary window, placed by the desktop rather than at the top right, and it keeps its full rectangle. Reminders and the tray icon work as usual.
</source>
        <translation>Tidewell: nessun display X11 (piattaforma «%1»): il calendario è una finestra normale, posizionata dal desktop invece che in alto a destra, e mantiene il suo rettangolo intero. I promemoria e l&apos;icona nell&apos;area di notifica funzionano come sempre.
</translation>
    </message>
</context>
<context>
    <name>PlatformText</name>
    <message>
        <source>The keyring (Secret Service) did not answer.</source>
        <translation>Il portachiavi (Secret Service) non ha risposto.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this account.</source>
        <translation>Il portachiavi non contiene alcuna password per questo account.</translation>
    </message>
    <message>
        <source>Access to the keyring was refused.</source>
        <translation>L&apos;accesso al portachiavi è stato negato.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running.</source>
        <translation>Nessun portachiavi (Secret Service) è in esecuzione.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>The keyring (Secret Service) failed: %1</source>
        <translation>Il portachiavi (Secret Service) non è riuscito: %1</translation>
    </message>
    <message>
        <source>the program&apos;s own path is not known</source>
        <translation>il percorso del programma stesso non è noto</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character that a desktop entry cannot hold</source>
        <translation>il percorso del programma contiene un carattere di controllo che una voce del desktop non può contenere</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Tidewell will not start with the desktop.</source>
        <translation>Impossibile scrivere %1: %2. Tidewell non si avvierà con il desktop.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2. Tidewell will still start with the desktop.</source>
        <translation>Impossibile rimuovere %1: %2. Tidewell si avvierà ancora con il desktop.</translation>
    </message>
</context>
<context>
    <name>ReminderEngine</name>
    <message>
        <source>The reminders stay in the file; the check tries again in %1 seconds.</source>
        <translation>I promemoria restano nel file; il controllo riprova tra %1 secondi.</translation>
    </message>
    <message>
        <source>The reminder stays in the file and is not shown again while %1 runs.</source>
        <translation>Il promemoria resta nel file e non viene più mostrato finché %1 è attivo.</translation>
    </message>
    <message>
        <source>The missed reminders stay in the file and are listed again at the next start.</source>
        <translation>I promemoria persi restano nel file e saranno elencati di nuovo al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>ReportList</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>WavePath</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Add &amp;New Items</source>
        <translation>Aggiungi &amp;elementi</translation>
    </message>
    <message>
        <source>&amp;Check Items</source>
        <translation>&amp;Vedi elementi</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>Tidewell</source>
        <translation>Tidewell</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>%1 could not open %2: %3.</source>
        <translation>%1 non ha potuto aprire %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not use %2: %3.</source>
        <translation>%1 non ha potuto usare %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %2: %3.</source>
        <translation>%1 non ha potuto leggere gli elementi di %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %4 from %2: %3.</source>
        <translation>%1 non ha potuto leggere gli elementi del %4 da %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the repeating items of %2: %3.</source>
        <translation>%1 non ha potuto leggere gli elementi ricorrenti di %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not store the item in %2: %3.</source>
        <translation>%1 non ha potuto salvare l&apos;elemento in %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not change the item in %2: %3.</source>
        <translation>%1 non ha potuto modificare l&apos;elemento in %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not start a change of %2: %3.</source>
        <translation>%1 non ha potuto iniziare una modifica di %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not save the changes to %2: %3.</source>
        <translation>%1 non ha potuto salvare le modifiche a %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not undo the changes to %2: %3.</source>
        <translation>%1 non ha potuto annullare le modifiche a %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not remove the reminder from %2: %3.</source>
        <translation>%1 non ha potuto rimuovere il promemoria da %2: %3.</translation>
    </message>
    <message>
        <source>The item was not stored.</source>
        <translation>L&apos;elemento non è stato salvato.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>Il file non è stato modificato.</translation>
    </message>
    <message>
        <source>It stays in the file.</source>
        <translation>Resta nel file.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not available (libqt6sql6-sqlite)</source>
        <translation>il driver SQLite di Qt non è disponibile (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver gives no SQLite handle</source>
        <translation>il driver SQLite di Qt non fornisce alcun handle SQLite</translation>
    </message>
    <message>
        <source>no item file is set</source>
        <translation>nessun file degli elementi è impostato</translation>
    </message>
    <message>
        <source>the item table is not open</source>
        <translation>la tabella degli elementi non è aperta</translation>
    </message>
    <message>
        <source>there is no current item</source>
        <translation>non c&apos;è alcun elemento corrente</translation>
    </message>
    <message>
        <source>the item store</source>
        <translation>l&apos;archivio degli elementi</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Calendar sync is not set up: no &quot;Server URL&quot; or &quot;Calendar URL&quot; in [%1] of %2.</source>
        <translation>La sincronizzazione del calendario non è configurata: manca «Server URL» o «Calendar URL» in [%1] di %2.</translation>
    </message>
    <message>
        <source>Calendar sync is off (&quot;Enabled&quot; in [%1] of %2 is not 1).</source>
        <translation>La sincronizzazione del calendario è disattivata («Enabled» in [%1] di %2 non è 1).</translation>
    </message>
</context>
<context>
    <name>SyncText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Calendar sync: %1</source>
        <translation>Sincronizzazione del calendario: %1</translation>
    </message>
    <message>
        <source>Calendar sync: %1 received, %2 removed, %3 sent, %4 acknowledged.</source>
        <translation>Sincronizzazione del calendario: %1 ricevuti, %2 rimossi, %3 inviati, %4 confermati.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 è di un&apos;altra versione</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>non è stato possibile caricare il suo modulo iCalendar (%1)</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 is another server than the account&apos;s (%2): the password is not sent there.</source>
        <translation>%1 è un server diverso da quello dell&apos;account (%2): la password non viene inviata lì.</translation>
    </message>
    <message>
        <source>%1 sent the request round in redirects.</source>
        <translation>%1 ha fatto girare la richiesta a vuoto con reindirizzamenti.</translation>
    </message>
    <message>
        <source>%1 redirected to another kind of address (%2), which is not followed.</source>
        <translation>%1 ha reindirizzato a un altro tipo di indirizzo (%2), che non viene seguito.</translation>
    </message>
    <message>
        <source>%1 redirected to %2, another server: the password is not sent there, so the redirect is not followed.</source>
        <translation>%1 ha reindirizzato a %2, un altro server: la password non viene inviata lì, quindi il reindirizzamento non viene seguito.</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2.</source>
        <translation>%1 non ha completato la risposta entro %2.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2, which is not read.</source>
        <translation>%1 ha inviato una risposta più grande di %2, che non viene letta.</translation>
    </message>
    <message>
        <source>%1 did not answer in time (nothing came for %2).</source>
        <translation>%1 non ha risposto in tempo (non è arrivato nulla per %2).</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted.</source>
        <translation>Il certificato di %1 non è attendibile.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>%1 was not found (no such host, or no network).</source>
        <translation>%1 non è stato trovato (host inesistente o nessuna rete).</translation>
    </message>
    <message>
        <source>%1 is not reachable (the connection was refused).</source>
        <translation>%1 non è raggiungibile (la connessione è stata rifiutata).</translation>
    </message>
    <message>
        <source>%1 is not reachable: %2</source>
        <translation>%1 non è raggiungibile: %2</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>La sincronizzazione è stata interrotta.</translation>
    </message>
    <message>
        <source>The answer of %1 was cut short: %2</source>
        <translation>La risposta di %1 è stata interrotta: %2</translation>
    </message>
    <message>
        <source>Wrong user name or password (%1 answered 401).</source>
        <translation>Nome utente o password errati (%1 ha risposto 401).</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403).</source>
        <translation>%1 ha negato l&apos;accesso a %2 (403).</translation>
    </message>
    <message>
        <source>%1 has nothing at %2 (404).</source>
        <translation>%1 non ha nulla in %2 (404).</translation>
    </message>
    <message>
        <source>%1 is not available for now (503); it asks to be tried again in %2.</source>
        <translation>%1 non è disponibile per ora (503); chiede di riprovare tra %2.</translation>
    </message>
    <message>
        <source>%1 is not available for now (503).</source>
        <translation>%1 non è disponibile per ora (503).</translation>
    </message>
    <message>
        <source>%1 had an error (%2).</source>
        <translation>%1 ha avuto un errore (%2).</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3.</source>
        <translation>%1 ha risposto %2 a %3.</translation>
    </message>
    <message>
        <source>the answer declares a document type, which a WebDAV answer has no use for</source>
        <translation>la risposta dichiara un tipo di documento, che a una risposta WebDAV non serve</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>la risposta non è un multistatus WebDAV</translation>
    </message>
    <message>
        <source>the answer lists more than %1 resources</source>
        <translation>la risposta elenca più di %1 risorse</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events: %2.</source>
        <translation>%1 non ha elencato gli eventi del calendario: %2.</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events.</source>
        <translation>%1 non ha elencato gli eventi del calendario.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events: %2.</source>
        <translation>%1 non ha inviato gli eventi del calendario: %2.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events.</source>
        <translation>%1 non ha inviato gli eventi del calendario.</translation>
    </message>
    <message>
        <source>%1 is not a CalDAV server (it did not answer as one).</source>
        <translation>%1 non è un server CalDAV (non ha risposto come tale).</translation>
    </message>
    <message>
        <source>%1 points to another server for your account (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 rimanda a un altro server per il tuo account (%2): la password non viene inviata lì; inserisci invece l&apos;indirizzo di un calendario.</translation>
    </message>
    <message>
        <source>%1 points to another server for your calendars (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 rimanda a un altro server per i tuoi calendari (%2): la password non viene inviata lì; inserisci invece l&apos;indirizzo di un calendario.</translation>
    </message>
    <message>
        <source>%1 does not say where your calendars are: enter a calendar&apos;s address instead.</source>
        <translation>%1 non dice dove sono i tuoi calendari: inserisci invece l&apos;indirizzo di un calendario.</translation>
    </message>
    <message>
        <source>Connected to %1, but it has no calendars for this user.</source>
        <translation>Connesso a %1, ma non ha calendari per questo utente.</translation>
    </message>
    <message>
        <source>No server or calendar address is set.</source>
        <translation>Non è impostato alcun indirizzo di server o calendario.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>«%1» non è un indirizzo web.</translation>
    </message>
    <message>
        <source>The address of %1 holds a password: it belongs in the keyring or the password command, not in the profile.</source>
        <translation>L&apos;indirizzo di %1 contiene una password: va nel portachiavi o nel comando della password, non nel profilo.</translation>
    </message>
    <message>
        <source>%1 is not encrypted (http://): only https:// is used for a server on another machine.</source>
        <translation>%1 non è cifrato (http://): per un server su un&apos;altra macchina si usa solo https://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>«%1» non è un indirizzo http:// o https://.</translation>
    </message>
    <message>
        <source>The password command %1 could not be started: %2</source>
        <translation>Non è stato possibile avviare il comando della password %1: %2</translation>
    </message>
    <message>
        <source>The password command %1 did not finish within a minute.</source>
        <translation>Il comando della password %1 non è terminato entro un minuto.</translation>
    </message>
    <message>
        <source>The password command %1 failed (exit code %2).</source>
        <translation>Il comando della password %1 non è riuscito (codice di uscita %2).</translation>
    </message>
    <message>
        <source>The password command %1 printed no password.</source>
        <translation>Il comando della password %1 non ha stampato alcuna password.</translation>
    </message>
    <message>
        <source>No password is stored for %1: set one in Calendar Account, or a &quot;Password Command&quot;.</source>
        <translation>Nessuna password è memorizzata per %1: impostane una in Account del calendario, oppure un «Password Command».</translation>
    </message>
    <message>
        <source>No password for %1 could be read from the keyring (%2).</source>
        <translation>Non è stato possibile leggere dal portachiavi una password per %1 (%2).</translation>
    </message>
    <message>
        <source>Connected: found 1 calendar.</source>
        <translation>Connesso: trovato 1 calendario.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncTip</name>
    <message>
        <source>Calendar sync: the calendar is read-only; reminders closed here stay open on your other devices</source>
        <translation>Sincronizzazione del calendario: il calendario è di sola lettura; i promemoria chiusi qui restano aperti sui tuoi altri dispositivi</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; 1 reminder kept until it does so again</source>
        <translation>Sincronizzazione del calendario: il calendario non ha elencato eventi; 1 promemoria tenuto finché non ne elenca di nuovo</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; %1 reminders kept until it does so again</source>
        <translation>Sincronizzazione del calendario: il calendario non ha elencato eventi; %1 promemoria tenuti finché non ne elenca di nuovo</translation>
    </message>
    <message>
        <source>not synced yet</source>
        <translation>non ancora sincronizzato</translation>
    </message>
    <message>
        <source>last synced %1</source>
        <translation>ultima sincronizzazione %1</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>server non raggiungibile</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>password errata</translation>
    </message>
    <message>
        <source>server error</source>
        <translation>errore del server</translation>
    </message>
    <message>
        <source>see Calendar Account</source>
        <translation>vedi Account del calendario</translation>
    </message>
    <message>
        <source>Calendar sync: %1, %2</source>
        <translation>Sincronizzazione del calendario: %1, %2</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar &quot;%1&quot; is read-only; reminders closed here stay open on your other devices</source>
        <translation>Sincronizzazione del calendario: il calendario «%1» è di sola lettura; i promemoria chiusi qui restano aperti sui tuoi altri dispositivi</translation>
    </message>
    <message>
        <source>%1 at &quot;%2&quot;</source>
        <translation>%1 in «%2»</translation>
    </message>
</context>
<context>
    <name>TransferText</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>past</source>
        <translation>passati</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>già presenti</translation>
    </message>
    <message>
        <source>cancelled or done</source>
        <translation>annullati o completati</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>senza data</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>non validi</translation>
    </message>
    <message>
        <source>Imported 1 reminder</source>
        <translation>Importato 1 promemoria</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders</source>
        <translation>
            <numerusform>Importato %n promemoria</numerusform>
            <numerusform>Importati %n promemoria</numerusform>
        </translation>
    </message>
    <message>
        <source>, skipped %1</source>
        <translation>, saltati: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>1 event is still to come but its alarm time has passed: it reminds at the next minute.</source>
        <translation>1 evento deve ancora arrivare ma la sua ora di avviso è passata: avviserà al minuto successivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n events are still to come but their alarm times have passed: they remind at the next minute.</source>
        <translation>
            <numerusform>%n evento deve ancora arrivare ma la sua ora di avviso è passata: avviserà al minuto successivo.</numerusform>
            <numerusform>%n eventi devono ancora arrivare ma le loro ore di avviso sono passate: avviseranno al minuto successivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before had changed: its earlier reminder was replaced.</source>
        <translation>1 evento importato in precedenza era cambiato: il suo promemoria precedente è stato sostituito.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before had changed: their earlier reminders were replaced.</source>
        <translation>
            <numerusform>%n evento importato in precedenza era cambiato: il suo promemoria precedente è stato sostituito.</numerusform>
            <numerusform>%n eventi importati in precedenza erano cambiati: i loro promemoria precedenti sono stati sostituiti.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before is cancelled or done now: its reminder was removed.</source>
        <translation>1 evento importato in precedenza ora è annullato o completato: il suo promemoria è stato rimosso.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before are cancelled or done now: their reminders were removed.</source>
        <translation>
            <numerusform>%n evento importato in precedenza ora è annullato o completato: il suo promemoria è stato rimosso.</numerusform>
            <numerusform>%n eventi importati in precedenza ora sono annullati o completati: i loro promemoria sono stati rimossi.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating reminder lost the end of its series (UNTIL or COUNT): it repeats until deleted.</source>
        <translation>1 promemoria ricorrente ha perso la fine della sua serie (UNTIL o COUNT): si ripete finché non viene eliminato.</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating reminders lost the end of their series (UNTIL or COUNT): they repeat until deleted.</source>
        <translation>
            <numerusform>%n promemoria ricorrente ha perso la fine della sua serie (UNTIL o COUNT): si ripete finché non viene eliminato.</numerusform>
            <numerusform>%n promemoria ricorrenti hanno perso la fine della loro serie (UNTIL o COUNT): si ripetono finché non vengono eliminati.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event repeats in a way Tidewell can&apos;t keep: only its next occurrence was imported.</source>
        <translation>1 evento si ripete in un modo che Tidewell non può conservare: è stata importata solo la sua prossima occorrenza.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat in a way Tidewell can&apos;t keep: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n evento si ripete in un modo che Tidewell non può conservare: è stata importata solo la sua prossima occorrenza.</numerusform>
            <numerusform>%n eventi si ripetono in un modo che Tidewell non può conservare: sono state importate solo le loro prossime occorrenze.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1.</source>
        <translation>Si trovano in %1.</translation>
    </message>
    <message>
        <source>1 event repeats more often than daily: only its next occurrence was imported.</source>
        <translation>1 evento si ripete più spesso di una volta al giorno: è stata importata solo la sua prossima occorrenza.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat more often than daily: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n evento si ripete più spesso di una volta al giorno: è stata importata solo la sua prossima occorrenza.</numerusform>
            <numerusform>%n eventi si ripetono più spesso di una volta al giorno: sono state importate solo le loro prossime occorrenze.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; Tidewell imports at most %2 events at a time.</source>
        <translation>Il file supera %1 MB; Tidewell importa al massimo %2 eventi alla volta.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text, which an iCalendar file must be.</source>
        <translation>Il file non è testo UTF-8 valido, come deve essere un file iCalendar.</translation>
    </message>
    <message>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>Il file contiene dati binari, non testo iCalendar.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Il file non è un file iCalendar: non inizia con BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds %1 events; Tidewell imports at most %2 at a time.</source>
        <translation>Il file contiene %1 eventi; Tidewell ne importa al massimo %2 alla volta.</translation>
    </message>
    <message>
        <source>The file is not a complete iCalendar file: it may have been cut short.</source>
        <translation>Il file non è un file iCalendar completo: potrebbe essere stato troncato.</translation>
    </message>
    <message>
        <source>The file nests components more than %1 deep, which no calendar does.</source>
        <translation>Il file annida componenti per più di %1 livelli, cosa che nessun calendario fa.</translation>
    </message>
    <message>
        <source>An event or other part of the file has more than %1 properties; Tidewell reads at most %1.</source>
        <translation>Un evento o un&apos;altra parte del file ha più di %1 proprietà; Tidewell ne legge al massimo %1.</translation>
    </message>
    <message>
        <source>(without a name)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock more than %2 times a year; Tidewell cannot use such a zone.</source>
        <translation>Il fuso orario «%1» del file cambia l&apos;ora più di %2 volte l&apos;anno; Tidewell non può usare un fuso del genere.</translation>
    </message>
    <message>
        <source>at no set frequency</source>
        <translation>senza frequenza fissa</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock by a rule that repeats %2, not yearly; Tidewell cannot use such a zone.</source>
        <translation>Il fuso orario «%1» del file cambia l&apos;ora con una regola che si ripete %2, non ogni anno; Tidewell non può usare un fuso del genere.</translation>
    </message>
    <message>
        <source>The file&apos;s time zones change their clocks more than %1 times in all; Tidewell cannot use so many.</source>
        <translation>I fusi orari del file cambiano l&apos;ora più di %1 volte in tutto; Tidewell non può usarne così tanti.</translation>
    </message>
    <message>
        <source>There are %1 reminders; Tidewell writes at most %2 to one file, as many as an import reads.</source>
        <translation>Ci sono %1 promemoria; Tidewell ne scrive al massimo %2 in un file, tanti quanti ne legge un&apos;importazione.</translation>
    </message>
    <message>
        <source>The reminders would make a file larger than %1 MB, more than an import reads.</source>
        <translation>I promemoria darebbero un file più grande di %1 MB, più di quanto legge un&apos;importazione.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 è di un&apos;altra versione</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>non è stato possibile caricare il suo modulo iCalendar (%1)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>lo standard output</translation>
    </message>
    <message>
        <source>Exported 1 reminder to %1.</source>
        <translation>Esportato 1 promemoria in %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n reminders to %1.</source>
        <translation>
            <numerusform>Esportato %n promemoria in %1.</numerusform>
            <numerusform>Esportati %n promemoria in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 item whose day or time is not valid.</source>
        <translation>Omesso 1 elemento il cui giorno o orario non è valido.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n items whose day or time is not valid.</source>
        <translation>
            <numerusform>Omesso %n elemento il cui giorno o orario non è valido.</numerusform>
            <numerusform>Omessi %n elementi il cui giorno o orario non è valido.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not read %2: %3.</source>
        <translation>%1 non ha potuto leggere %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not write %2: %3.</source>
        <translation>%1 non ha potuto scrivere su %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not import %2: %3.</source>
        <translation>%1 non ha potuto importare %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not export to %2: %3.</source>
        <translation>%1 non ha potuto esportare in %2: %3.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Non è stato esportato nulla.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>%1 Nothing was imported from %2.</source>
        <translation>%1 Non è stato importato nulla da %2.</translation>
    </message>
    <message>
        <source>%1 Nothing was exported to %2.</source>
        <translation>%1 Non è stato esportato nulla in %2.</translation>
    </message>
    <message>
        <source>The import of %1 was cancelled.</source>
        <translation>L&apos;importazione di %1 è stata annullata.</translation>
    </message>
    <message>
        <source>%1 is damaged. It only records where imported and synced reminders came from: move it aside (a new one is made) and import again. %2</source>
        <translation>%1 è danneggiato. Registra solo da dove vengono i promemoria importati e sincronizzati: spostalo altrove (ne viene creato uno nuovo) e importa di nuovo. %2</translation>
    </message>
</context>
</TS>
