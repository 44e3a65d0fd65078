// The page as a web server serves it: the module is the file beside the page,
// imported when the page runs (see startPage), and a service worker keeps the
// page's files for visits without a network.
import './register_service_worker.js';
import { startPage } from './page.js';

startPage(import('./quorvel.mjs').then((module) => module.loadQuorvel()));
