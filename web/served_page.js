// The page as a web server serves it: the module is the file beside the page,
// imported when the page runs (see startPage).
import { startPage } from './page.js';

startPage(import('./quorvel.mjs').then((module) => module.loadQuorvel()));
