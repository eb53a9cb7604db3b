<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccountForm</name>
    <message>
        <source>Enter the address of the server or calendar to sync with.</source>
        <translation>Escriba la dirección del servidor o del calendario con el que sincronizar.</translation>
    </message>
</context>
<context>
    <name>BackgroundImport</name>
    <message>
        <source>Reading %1 ...</source>
        <translation>Leyendo %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>Cuenta de calendario</translation>
    </message>
    <message>
        <source>Server or calendar &amp;URL:</source>
        <translation>&amp;URL del servidor o del calendario:</translation>
    </message>
    <message>
        <source>https://dav.example.org/</source>
        <translation>https://dav.example.org/</translation>
    </message>
    <message>
        <source>U&amp;ser:</source>
        <translation>U&amp;suario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>Sync with this calendar</source>
        <translation>Sincronizar con este calendario</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Calendars found by Test</source>
        <translation>Calendarios encontrados en la prueba</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The password comes from &quot;Password Command&quot; in the profile: leave the field empty.</source>
        <translation>La contraseña viene de «Password Command» en el perfil: deje el campo vacío.</translation>
    </message>
    <message>
        <source>(stored in the keyring)</source>
        <translation>(guardada en el llavero)</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: a password entered here cannot be kept.</source>
        <translation>No hay ningún llavero (Secret Service) en marcha: una contraseña escrita aquí no se puede guardar.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: Tidewell will ask for the password at each start, or set &quot;Password Command&quot; in the profile.</source>
        <translation>No hay ningún llavero (Secret Service) en marcha: Tidewell pedirá la contraseña en cada inicio, o defina «Password Command» en el perfil.</translation>
    </message>
    <message>
        <source>The password could not be kept in the keyring: %1</source>
        <translation>No se pudo guardar la contraseña en el llavero: %1</translation>
    </message>
    <message>
        <source>The password was not kept: there is no server address to keep it for.</source>
        <translation>La contraseña no se guardó: no hay ninguna dirección de servidor a la que asociarla.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Probando...</translation>
    </message>
    <message>
        <source>The test was stopped.</source>
        <translation>La prueba se detuvo.</translation>
    </message>
    <message>
        <source>&amp;Calendars found by Test (ticked ones are synced):</source>
        <translation>&amp;Calendarios encontrados en la prueba (se sincronizan los marcados):</translation>
    </message>
    <message>
        <source>&amp;New items go to</source>
        <translation>&amp;Nuevos elementos en</translation>
    </message>
    <message>
        <source>New items go to</source>
        <translation>Nuevos elementos en</translation>
    </message>
</context>
<context>
    <name>CAddItemDlg</name>
    <message>
        <source>Add New Item</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Notas</translation>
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
        <translation>Hora</translation>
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
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Hour :Minute</source>
        <translation>Hora :Minuto</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tít.:</translation>
    </message>
    <message>
        <source>PlaySound</source>
        <translation>Con sonido</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>PathName</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <source>Wave Files(*.wav) (*.wav);;All Files(*.*) (*)</source>
        <translation>Archivos Wave(*.wav) (*.wav);;Todos los archivos(*.*) (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no hour: type an hour from 0 to 23, or from 1 to 12 with am or pm.</source>
        <translation>«%1» no es una hora: escriba una hora de 0 a 23, o de 1 a 12 con am o pm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no minute: type a minute from 0 to 59.</source>
        <translation>«%1» no es un minuto: escriba un minuto de 0 a 59.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the minute twice: type the hour alone, or the whole time with the minute at 00.</source>
        <translation>«%1» da el minuto dos veces: escriba la hora sola, o la hora completa con el minuto en 00.</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Editar elemento</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The item was not saved.</source>
        <translation>El elemento no se guardó.</translation>
    </message>
    <message>
        <source>The item was not added.</source>
        <translation>El elemento no se añadió.</translation>
    </message>
    <message>
        <source>It was shown, changed or removed meanwhile; Check Items lists it as it is now.</source>
        <translation>Entretanto se mostró, cambió o eliminó; Ver elementos lo lista tal como está ahora.</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Cada día laborable</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Cada 2 semanas</translation>
    </message>
    <message>
        <source>Every month on the same weekday</source>
        <translation>Cada mes el mismo día de la semana</translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>Cada mes el último día</translation>
    </message>
</context>
<context>
    <name>CCalendarApp</name>
    <message>
        <source>I wil Remind You here as well as Sound You Have Set!</source>
        <translation>¡Le avisaré aquí, con el sonido que haya elegido!</translation>
    </message>
</context>
<context>
    <name>CCalendarDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Cuenta de calendario</translation>
    </message>
    <message>
        <source>No keyring is running to keep the password.
Password of %1 at %2:</source>
        <translation>No hay ningún llavero en marcha para guardar la contraseña.
Contraseña de %1 en %2:</translation>
    </message>
    <message>
        <source>Error loading bitmap</source>
        <translation>Error al cargar la imagen</translation>
    </message>
    <message>
        <source>Today is %1</source>
        <translation>Hoy es %1</translation>
    </message>
</context>
<context>
    <name>CCheckItemsDlg</name>
    <message>
        <source>Check Items</source>
        <translation>Ver elementos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Items of the day</source>
        <translation>Elementos del día</translation>
    </message>
    <message>
        <source>Select Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Select Date</source>
        <translation>Elegir fecha</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Archivos iCalendar (*.ics);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the reminder &quot;%1&quot; of %2 at %3?</source>
        <translation>¿Eliminar el recordatorio «%1» del %2 a las %3?</translation>
    </message>
    <message>
        <source>It does not come again: every repeat goes with it.</source>
        <translation>No vuelve más: todas sus repeticiones se van con él.</translation>
    </message>
    <message>
        <source>The reminder was shown, changed or removed meanwhile: it is listed as it is now.</source>
        <translation>Entretanto el recordatorio se mostró, cambió o eliminó: se lista tal como está ahora.</translation>
    </message>
</context>
<context>
    <name>CMissedDlg</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Recordatorios perdidos</translation>
    </message>
    <message>
        <source>These reminders came while %1 was not running:</source>
        <translation>Estos recordatorios llegaron mientras %1 no estaba en marcha:</translation>
    </message>
    <message>
        <source>Missed reminders</source>
        <translation>Recordatorios perdidos</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>while you were away</source>
        <translation>mientras usted no estaba</translation>
    </message>
    <message>
        <source>while %1 was not running</source>
        <translation>mientras %1 no estaba en marcha</translation>
    </message>
    <message>
        <source>These reminders came %1:</source>
        <translation>Estos recordatorios llegaron %1:</translation>
    </message>
    <message>
        <source>The oldest %1 of %2 reminders that came %3:</source>
        <translation>Los %1 más antiguos de %2 recordatorios que llegaron %3:</translation>
    </message>
</context>
<context>
    <name>CRemindDlg</name>
    <message>
        <source>It&apos;s time for me to ...</source>
        <translation>Es hora de ...</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Font&amp;Color:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Today&apos;s Color:</source>
        <translation>Color de hoy:</translation>
    </message>
    <message>
        <source>&lt;&lt;...</source>
        <translation>&lt;&lt;...</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Shut-down time</source>
        <translation>Hora de apagado</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Iniciar con el escritorio</translation>
    </message>
    <message>
        <source>Calendar &amp;Account...</source>
        <translation>Cuenta &amp;calendario...</translation>
    </message>
    <message>
        <source>Show reminders as desktop notifications</source>
        <translation>Recordatorios en avisos del escritorio</translation>
    </message>
</context>
<context>
    <name>CShutDownDlg</name>
    <message>
        <source>Shut Down Your Computer</source>
        <translation>Apagar su equipo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your Computer Will be Shut Down !</source>
        <translation>¡Su equipo se va a apagar!</translation>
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
        <translation>Un calendario de escritorio con recordatorios a su hora. Todo lo demás está en el menú de su icono en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Adds the reminders of an iCalendar file to the calendar, prints what it did and ends.</source>
        <translation>Añade al calendario los recordatorios de un archivo iCalendar, muestra lo que hizo y termina.</translation>
    </message>
    <message>
        <source>FILE.ics</source>
        <translation>ARCHIVO.ics</translation>
    </message>
    <message>
        <source>Writes every reminder to an iCalendar file, prints what it did and ends.</source>
        <translation>Escribe todos los recordatorios en un archivo iCalendar, muestra lo que hizo y termina.</translation>
    </message>
    <message>
        <source>Syncs the reminders once with the calendar account set in the profile, prints what it did and ends.</source>
        <translation>Sincroniza una vez los recordatorios con la cuenta de calendario del perfil, muestra lo que hizo y termina.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Give one of --import, --export and --sync.</source>
        <translation>Indique solo una de --import, --export y --sync.</translation>
    </message>
    <message>
        <source>Give one file to import or export.</source>
        <translation>Indique un solo archivo para importar o exportar.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Jan.,</source>
        <translation>ene.,</translation>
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
        <translation>abr.,</translation>
    </message>
    <message>
        <source>May,</source>
        <translation>may.,</translation>
    </message>
    <message>
        <source>Jun.,</source>
        <translation>jun.,</translation>
    </message>
    <message>
        <source>July,</source>
        <translation>jul.,</translation>
    </message>
    <message>
        <source>Aug.,</source>
        <translation>ago.,</translation>
    </message>
    <message>
        <source>Sept.,</source>
        <translation>sept.,</translation>
    </message>
    <message>
        <source>Oct.,</source>
        <translation>oct.,</translation>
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
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>Tidewell: no X11 display (platform &quot;%1&quot;): the calendar is an ordinary window, placed by the desktop rather than at the top right, and it keeps its full rectangle. Reminders and the tray icon work as usual.
</source>
        <translation>Tidewell: no hay pantalla X11 (plataforma «%1»): el calendario es una ventana normal, colocada por el escritorio en lugar de arriba a la derecha, y conserva su rectángulo completo. Los recordatorios y el icono de la bandeja funcionan como siempre.
</translation>
    </message>
</context>
<context>
    <name>PlatformText</name>
    <message>
        <source>The keyring (Secret Service) did not answer.</source>
        <translation>El llavero (Secret Service) no respondió.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this account.</source>
        <translation>El llavero no tiene ninguna contraseña para esta cuenta.</translation>
    </message>
    <message>
        <source>Access to the keyring was refused.</source>
        <translation>Se denegó el acceso al llavero.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running.</source>
        <translation>No hay ningún llavero (Secret Service) en marcha.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>The keyring (Secret Service) failed: %1</source>
        <translation>El llavero (Secret Service) falló: %1</translation>
    </message>
    <message>
        <source>the program&apos;s own path is not known</source>
        <translation>no se conoce la ruta del propio programa</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character that a desktop entry cannot hold</source>
        <translation>la ruta del programa contiene un carácter de control que una entrada de escritorio no admite</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Tidewell will not start with the desktop.</source>
        <translation>No se pudo escribir %1: %2. Tidewell no se iniciará con el escritorio.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2. Tidewell will still start with the desktop.</source>
        <translation>No se pudo quitar %1: %2. Tidewell seguirá iniciándose con el escritorio.</translation>
    </message>
</context>
<context>
    <name>ReminderEngine</name>
    <message>
        <source>The reminders stay in the file; the check tries again in %1 seconds.</source>
        <translation>Los recordatorios siguen en el archivo; la comprobación lo intentará de nuevo en %1 segundos.</translation>
    </message>
    <message>
        <source>The reminder stays in the file and is not shown again while %1 runs.</source>
        <translation>El recordatorio sigue en el archivo y no se volverá a mostrar mientras %1 esté en marcha.</translation>
    </message>
    <message>
        <source>The missed reminders stay in the file and are listed again at the next start.</source>
        <translation>Los recordatorios perdidos siguen en el archivo y se volverán a listar en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>ReportList</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>WavePath</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Add &amp;New Items</source>
        <translation>Añadir &amp;elementos</translation>
    </message>
    <message>
        <source>&amp;Check Items</source>
        <translation>&amp;Ver elementos</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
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
        <translation>%1 no pudo abrir %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not use %2: %3.</source>
        <translation>%1 no pudo usar %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %2: %3.</source>
        <translation>%1 no pudo leer los elementos de %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %4 from %2: %3.</source>
        <translation>%1 no pudo leer los elementos del %4 de %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the repeating items of %2: %3.</source>
        <translation>%1 no pudo leer los elementos periódicos de %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not store the item in %2: %3.</source>
        <translation>%1 no pudo guardar el elemento en %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not change the item in %2: %3.</source>
        <translation>%1 no pudo cambiar el elemento en %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not start a change of %2: %3.</source>
        <translation>%1 no pudo empezar un cambio de %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not save the changes to %2: %3.</source>
        <translation>%1 no pudo guardar los cambios en %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not undo the changes to %2: %3.</source>
        <translation>%1 no pudo deshacer los cambios en %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not remove the reminder from %2: %3.</source>
        <translation>%1 no pudo quitar el recordatorio de %2: %3.</translation>
    </message>
    <message>
        <source>The item was not stored.</source>
        <translation>El elemento no se guardó.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>El archivo no se modificó.</translation>
    </message>
    <message>
        <source>It stays in the file.</source>
        <translation>Se queda en el archivo.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not available (libqt6sql6-sqlite)</source>
        <translation>el controlador SQLite de Qt no está disponible (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver gives no SQLite handle</source>
        <translation>el controlador SQLite de Qt no da ningún identificador de SQLite</translation>
    </message>
    <message>
        <source>no item file is set</source>
        <translation>no hay ningún archivo de elementos definido</translation>
    </message>
    <message>
        <source>the item table is not open</source>
        <translation>la tabla de elementos no está abierta</translation>
    </message>
    <message>
        <source>there is no current item</source>
        <translation>no hay ningún elemento actual</translation>
    </message>
    <message>
        <source>the item store</source>
        <translation>el almacén de elementos</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Calendar sync is not set up: no &quot;Server URL&quot; or &quot;Calendar URL&quot; in [%1] of %2.</source>
        <translation>La sincronización del calendario no está configurada: no hay «Server URL» ni «Calendar URL» en [%1] de %2.</translation>
    </message>
    <message>
        <source>Calendar sync is off (&quot;Enabled&quot; in [%1] of %2 is not 1).</source>
        <translation>La sincronización del calendario está desactivada («Enabled» en [%1] de %2 no es 1).</translation>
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
        <translation>Sincronización del calendario: %1</translation>
    </message>
    <message>
        <source>Calendar sync: %1 received, %2 removed, %3 sent, %4 acknowledged.</source>
        <translation>Sincronización del calendario: %1 recibidos, %2 quitados, %3 enviados, %4 confirmados.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 es de otra versión</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>no se pudo cargar su módulo iCalendar (%1)</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 is another server than the account&apos;s (%2): the password is not sent there.</source>
        <translation>%1 es otro servidor distinto del de la cuenta (%2): la contraseña no se envía allí.</translation>
    </message>
    <message>
        <source>%1 sent the request round in redirects.</source>
        <translation>%1 hizo dar vueltas a la petición con redirecciones.</translation>
    </message>
    <message>
        <source>%1 redirected to another kind of address (%2), which is not followed.</source>
        <translation>%1 redirigió a otro tipo de dirección (%2), que no se sigue.</translation>
    </message>
    <message>
        <source>%1 redirected to %2, another server: the password is not sent there, so the redirect is not followed.</source>
        <translation>%1 redirigió a %2, otro servidor: la contraseña no se envía allí, así que no se sigue la redirección.</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2.</source>
        <translation>%1 no terminó su respuesta en %2.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2, which is not read.</source>
        <translation>%1 envió una respuesta de más de %2, que no se lee.</translation>
    </message>
    <message>
        <source>%1 did not answer in time (nothing came for %2).</source>
        <translation>%1 no respondió a tiempo (no llegó nada en %2).</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted.</source>
        <translation>El certificado de %1 no es de confianza.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 no respondió a tiempo.</translation>
    </message>
    <message>
        <source>%1 was not found (no such host, or no network).</source>
        <translation>No se encontró %1 (no existe ese equipo o no hay red).</translation>
    </message>
    <message>
        <source>%1 is not reachable (the connection was refused).</source>
        <translation>%1 no es accesible (se rechazó la conexión).</translation>
    </message>
    <message>
        <source>%1 is not reachable: %2</source>
        <translation>%1 no es accesible: %2</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>Se detuvo la sincronización.</translation>
    </message>
    <message>
        <source>The answer of %1 was cut short: %2</source>
        <translation>La respuesta de %1 se cortó: %2</translation>
    </message>
    <message>
        <source>Wrong user name or password (%1 answered 401).</source>
        <translation>Usuario o contraseña incorrectos (%1 respondió 401).</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403).</source>
        <translation>%1 denegó el acceso a %2 (403).</translation>
    </message>
    <message>
        <source>%1 has nothing at %2 (404).</source>
        <translation>%1 no tiene nada en %2 (404).</translation>
    </message>
    <message>
        <source>%1 is not available for now (503); it asks to be tried again in %2.</source>
        <translation>%1 no está disponible por ahora (503); pide que se vuelva a intentar dentro de %2.</translation>
    </message>
    <message>
        <source>%1 is not available for now (503).</source>
        <translation>%1 no está disponible por ahora (503).</translation>
    </message>
    <message>
        <source>%1 had an error (%2).</source>
        <translation>%1 tuvo un error (%2).</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3.</source>
        <translation>%1 respondió %2 a %3.</translation>
    </message>
    <message>
        <source>the answer declares a document type, which a WebDAV answer has no use for</source>
        <translation>la respuesta declara un tipo de documento, que una respuesta WebDAV no necesita</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>la respuesta no es un multistatus de WebDAV</translation>
    </message>
    <message>
        <source>the answer lists more than %1 resources</source>
        <translation>la respuesta enumera más de %1 recursos</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events: %2.</source>
        <translation>%1 no enumeró los eventos del calendario: %2.</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events.</source>
        <translation>%1 no enumeró los eventos del calendario.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events: %2.</source>
        <translation>%1 no envió los eventos del calendario: %2.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events.</source>
        <translation>%1 no envió los eventos del calendario.</translation>
    </message>
    <message>
        <source>%1 is not a CalDAV server (it did not answer as one).</source>
        <translation>%1 no es un servidor CalDAV (no respondió como tal).</translation>
    </message>
    <message>
        <source>%1 points to another server for your account (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 remite a otro servidor para su cuenta (%2): la contraseña no se envía allí; escriba en su lugar la dirección de un calendario.</translation>
    </message>
    <message>
        <source>%1 points to another server for your calendars (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 remite a otro servidor para sus calendarios (%2): la contraseña no se envía allí; escriba en su lugar la dirección de un calendario.</translation>
    </message>
    <message>
        <source>%1 does not say where your calendars are: enter a calendar&apos;s address instead.</source>
        <translation>%1 no dice dónde están sus calendarios: escriba en su lugar la dirección de un calendario.</translation>
    </message>
    <message>
        <source>Connected to %1, but it has no calendars for this user.</source>
        <translation>Conectado a %1, pero no tiene calendarios para este usuario.</translation>
    </message>
    <message>
        <source>No server or calendar address is set.</source>
        <translation>No hay ninguna dirección de servidor ni de calendario.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>«%1» no es una dirección web.</translation>
    </message>
    <message>
        <source>The address of %1 holds a password: it belongs in the keyring or the password command, not in the profile.</source>
        <translation>La dirección de %1 contiene una contraseña: debe ir en el llavero o en el comando de contraseña, no en el perfil.</translation>
    </message>
    <message>
        <source>%1 is not encrypted (http://): only https:// is used for a server on another machine.</source>
        <translation>%1 no está cifrado (http://): para un servidor en otra máquina solo se usa https://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>«%1» no es una dirección http:// ni https://.</translation>
    </message>
    <message>
        <source>The password command %1 could not be started: %2</source>
        <translation>No se pudo iniciar el comando de contraseña %1: %2</translation>
    </message>
    <message>
        <source>The password command %1 did not finish within a minute.</source>
        <translation>El comando de contraseña %1 no terminó en un minuto.</translation>
    </message>
    <message>
        <source>The password command %1 failed (exit code %2).</source>
        <translation>El comando de contraseña %1 falló (código de salida %2).</translation>
    </message>
    <message>
        <source>The password command %1 printed no password.</source>
        <translation>El comando de contraseña %1 no imprimió ninguna contraseña.</translation>
    </message>
    <message>
        <source>No password is stored for %1: set one in Calendar Account, or a &quot;Password Command&quot;.</source>
        <translation>No hay ninguna contraseña guardada para %1: defina una en Cuenta de calendario, o un «Password Command».</translation>
    </message>
    <message>
        <source>No password for %1 could be read from the keyring (%2).</source>
        <translation>No se pudo leer del llavero ninguna contraseña para %1 (%2).</translation>
    </message>
    <message>
        <source>Connected: found 1 calendar.</source>
        <translation>Conectado: se encontró 1 calendario.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncTip</name>
    <message>
        <source>Calendar sync: the calendar is read-only; reminders closed here stay open on your other devices</source>
        <translation>Sincronización del calendario: el calendario es de solo lectura; los recordatorios cerrados aquí siguen abiertos en sus otros dispositivos</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; 1 reminder kept until it does so again</source>
        <translation>Sincronización del calendario: el calendario no listó eventos; se conserva 1 recordatorio hasta que vuelva a listarlos</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; %1 reminders kept until it does so again</source>
        <translation>Sincronización del calendario: el calendario no listó eventos; se conservan %1 recordatorios hasta que vuelva a listarlos</translation>
    </message>
    <message>
        <source>not synced yet</source>
        <translation>aún no sincronizado</translation>
    </message>
    <message>
        <source>last synced %1</source>
        <translation>última sincronización %1</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>servidor no accesible</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>contraseña incorrecta</translation>
    </message>
    <message>
        <source>server error</source>
        <translation>error del servidor</translation>
    </message>
    <message>
        <source>see Calendar Account</source>
        <translation>vea Cuenta de calendario</translation>
    </message>
    <message>
        <source>Calendar sync: %1, %2</source>
        <translation>Sincronización del calendario: %1, %2</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar &quot;%1&quot; is read-only; reminders closed here stay open on your other devices</source>
        <translation>Sincronización del calendario: el calendario «%1» es de solo lectura; los recordatorios cerrados aquí siguen abiertos en sus otros dispositivos</translation>
    </message>
    <message>
        <source>%1 at &quot;%2&quot;</source>
        <translation>%1 en «%2»</translation>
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
        <translation>pasados</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>ya presentes</translation>
    </message>
    <message>
        <source>cancelled or done</source>
        <translation>cancelados o terminados</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>sin fecha</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>no válidos</translation>
    </message>
    <message>
        <source>Imported 1 reminder</source>
        <translation>Se importó 1 recordatorio</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders</source>
        <translation>
            <numerusform>Se importó %n recordatorio</numerusform>
            <numerusform>Se importaron %n recordatorios</numerusform>
        </translation>
    </message>
    <message>
        <source>, skipped %1</source>
        <translation>, omitidos: %1</translation>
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
        <translation>1 evento aún está por llegar pero su hora de aviso ya pasó: avisará en el minuto siguiente.</translation>
    </message>
    <message numerus="yes">
        <source>%n events are still to come but their alarm times have passed: they remind at the next minute.</source>
        <translation>
            <numerusform>%n evento aún está por llegar pero su hora de aviso ya pasó: avisará en el minuto siguiente.</numerusform>
            <numerusform>%n eventos aún están por llegar pero sus horas de aviso ya pasaron: avisarán en el minuto siguiente.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before had changed: its earlier reminder was replaced.</source>
        <translation>1 evento importado antes había cambiado: se sustituyó su recordatorio anterior.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before had changed: their earlier reminders were replaced.</source>
        <translation>
            <numerusform>%n evento importado antes había cambiado: se sustituyó su recordatorio anterior.</numerusform>
            <numerusform>%n eventos importados antes habían cambiado: se sustituyeron sus recordatorios anteriores.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before is cancelled or done now: its reminder was removed.</source>
        <translation>1 evento importado antes está ahora cancelado o terminado: se quitó su recordatorio.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before are cancelled or done now: their reminders were removed.</source>
        <translation>
            <numerusform>%n evento importado antes está ahora cancelado o terminado: se quitó su recordatorio.</numerusform>
            <numerusform>%n eventos importados antes están ahora cancelados o terminados: se quitaron sus recordatorios.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating reminder lost the end of its series (UNTIL or COUNT): it repeats until deleted.</source>
        <translation>1 recordatorio periódico perdió el final de su serie (UNTIL o COUNT): se repite hasta que se borre.</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating reminders lost the end of their series (UNTIL or COUNT): they repeat until deleted.</source>
        <translation>
            <numerusform>%n recordatorio periódico perdió el final de su serie (UNTIL o COUNT): se repite hasta que se borre.</numerusform>
            <numerusform>%n recordatorios periódicos perdieron el final de su serie (UNTIL o COUNT): se repiten hasta que se borren.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event repeats in a way Tidewell can&apos;t keep: only its next occurrence was imported.</source>
        <translation>1 evento se repite de una forma que Tidewell no puede guardar: solo se importó su próxima repetición.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat in a way Tidewell can&apos;t keep: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n evento se repite de una forma que Tidewell no puede guardar: solo se importó su próxima repetición.</numerusform>
            <numerusform>%n eventos se repiten de una forma que Tidewell no puede guardar: solo se importaron sus próximas repeticiones.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1.</source>
        <translation>Están en %1.</translation>
    </message>
    <message>
        <source>1 event repeats more often than daily: only its next occurrence was imported.</source>
        <translation>1 evento se repite más de una vez al día: solo se importó su próxima ocurrencia.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat more often than daily: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n evento se repite más de una vez al día: solo se importó su próxima ocurrencia.</numerusform>
            <numerusform>%n eventos se repiten más de una vez al día: solo se importaron sus próximas ocurrencias.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; Tidewell imports at most %2 events at a time.</source>
        <translation>El archivo ocupa más de %1 MB; Tidewell importa como mucho %2 eventos a la vez.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text, which an iCalendar file must be.</source>
        <translation>El archivo no es texto UTF-8 válido, como debe serlo un archivo iCalendar.</translation>
    </message>
    <message>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>El archivo contiene datos binarios, no texto iCalendar.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>El archivo no es un archivo iCalendar: no empieza por BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds %1 events; Tidewell imports at most %2 at a time.</source>
        <translation>El archivo contiene %1 eventos; Tidewell importa como mucho %2 a la vez.</translation>
    </message>
    <message>
        <source>The file is not a complete iCalendar file: it may have been cut short.</source>
        <translation>El archivo no es un archivo iCalendar completo: puede que esté cortado.</translation>
    </message>
    <message>
        <source>The file nests components more than %1 deep, which no calendar does.</source>
        <translation>El archivo anida componentes a más de %1 niveles, algo que ningún calendario hace.</translation>
    </message>
    <message>
        <source>An event or other part of the file has more than %1 properties; Tidewell reads at most %1.</source>
        <translation>Un evento u otra parte del archivo tiene más de %1 propiedades; Tidewell lee como mucho %1.</translation>
    </message>
    <message>
        <source>(without a name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock more than %2 times a year; Tidewell cannot use such a zone.</source>
        <translation>La zona horaria «%1» del archivo cambia la hora más de %2 veces al año; Tidewell no puede usar una zona así.</translation>
    </message>
    <message>
        <source>at no set frequency</source>
        <translation>sin frecuencia fija</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock by a rule that repeats %2, not yearly; Tidewell cannot use such a zone.</source>
        <translation>La zona horaria «%1» del archivo cambia la hora con una regla que se repite %2, no cada año; Tidewell no puede usar una zona así.</translation>
    </message>
    <message>
        <source>The file&apos;s time zones change their clocks more than %1 times in all; Tidewell cannot use so many.</source>
        <translation>Las zonas horarias del archivo cambian la hora más de %1 veces en total; Tidewell no puede usar tantas.</translation>
    </message>
    <message>
        <source>There are %1 reminders; Tidewell writes at most %2 to one file, as many as an import reads.</source>
        <translation>Hay %1 recordatorios; Tidewell escribe como mucho %2 en un archivo, tantos como lee una importación.</translation>
    </message>
    <message>
        <source>The reminders would make a file larger than %1 MB, more than an import reads.</source>
        <translation>Los recordatorios darían un archivo de más de %1 MB, más de lo que lee una importación.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 es de otra versión</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>no se pudo cargar su módulo iCalendar (%1)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>Exported 1 reminder to %1.</source>
        <translation>Se exportó 1 recordatorio a %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n reminders to %1.</source>
        <translation>
            <numerusform>Se exportó %n recordatorio a %1.</numerusform>
            <numerusform>Se exportaron %n recordatorios a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 item whose day or time is not valid.</source>
        <translation>Se omitió 1 elemento cuyo día u hora no es válido.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n items whose day or time is not valid.</source>
        <translation>
            <numerusform>Se omitió %n elemento cuyo día u hora no es válido.</numerusform>
            <numerusform>Se omitieron %n elementos cuyo día u hora no es válido.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not read %2: %3.</source>
        <translation>%1 no pudo leer %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not write %2: %3.</source>
        <translation>%1 no pudo escribir en %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not import %2: %3.</source>
        <translation>%1 no pudo importar %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not export to %2: %3.</source>
        <translation>%1 no pudo exportar a %2: %3.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>No se exportó nada.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 Nothing was imported from %2.</source>
        <translation>%1 No se importó nada de %2.</translation>
    </message>
    <message>
        <source>%1 Nothing was exported to %2.</source>
        <translation>%1 No se exportó nada a %2.</translation>
    </message>
    <message>
        <source>The import of %1 was cancelled.</source>
        <translation>Se canceló la importación de %1.</translation>
    </message>
    <message>
        <source>%1 is damaged. It only records where imported and synced reminders came from: move it aside (a new one is made) and import again. %2</source>
        <translation>%1 está dañado. Solo registra de dónde vinieron los recordatorios importados y sincronizados: apártelo (se crea uno nuevo) e importe de nuevo. %2</translation>
    </message>
</context>
</TS>
