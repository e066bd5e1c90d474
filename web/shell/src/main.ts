import { enableProdMode } from '@angular/core';
import { platformBrowser } from '@angular/platform-browser';
import { AppModule } from './app/app-module';
import { loadHomePage } from './app/app-routing-module';
import { environment } from './environments/environment';

// No cache-buster map: every translation file comes from its plain path.
(window as any)['cb_str'] = '';
if (environment.production || environment.sit || environment.uat || environment.pt) enableProdMode();

// The home page's code is fetched while the app starts, so the first navigation
// finds it loaded; a failure here is the router's to report when it navigates.
loadHomePage().catch(() => {});

platformBrowser()
  .bootstrapModule(AppModule)
  .catch((err) => console.error(err));
