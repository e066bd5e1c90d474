import { enableProdMode } from '@angular/core';
import { platformBrowser } from '@angular/platform-browser';
import { AppModule } from './app/app-module';
import { environment } from './environments/environment';

// No cache-buster map: every translation file comes from its plain path.
(window as any)['cb_str'] = '';
if (environment.production || environment.sit || environment.uat || environment.pt) enableProdMode();

platformBrowser()
  .bootstrapModule(AppModule)
  .catch((err) => console.error(err));
