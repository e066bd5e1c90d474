import { HttpBackend } from '@angular/common/http';
import { MultiTranslateHttpLoaderWrapper } from 'orvane-translate-loader';

// The root translator's texts: the root file of the year.
export function translateHttpLoaderFactory(backend: HttpBackend): MultiTranslateHttpLoaderWrapper {
  return new MultiTranslateHttpLoaderWrapper(backend, [{ prefix: './assets/orvane-live-26/i18n/', suffix: '.json' }]);
}
