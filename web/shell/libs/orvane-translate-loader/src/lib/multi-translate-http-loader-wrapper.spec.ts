import { HttpBackend, HttpErrorResponse, HttpRequest, HttpResponse } from '@angular/common/http';
import { firstValueFrom, of, throwError } from 'rxjs';
import { MultiTranslateHttpLoaderWrapper } from './multi-translate-http-loader-wrapper';
import { cacheKey } from './cache-buster';

function backend(files: Record<string, unknown>): HttpBackend & { asked: string[] } {
  const asked: string[] = [];
  return {
    asked,
    handle: (req: HttpRequest<unknown>) => {
      asked.push(req.url);
      if (req.url in files) return of(new HttpResponse({ status: 200, body: files[req.url], url: req.url }));
      return throwError(() => new HttpErrorResponse({ status: 404, url: req.url }));
    },
  } as any;
}

describe('MultiTranslateHttpLoaderWrapper', () => {
  afterEach(() => {
    (window as any).cb_str = '';
    vi.restoreAllMocks();
  });

  it('merges the files deeply in list order, a later file winning', async () => {
    const b = backend({
      './i18n/en.json': { common: { labels: { a: 'root a', b: 'root b' } }, x: 'root x' },
      './i18n/ITR2/en.json': { common: { labels: { b: 'form b' } } },
    });
    const loader = new MultiTranslateHttpLoaderWrapper(b, [{ prefix: './i18n/', suffix: '.json' }, './i18n/ITR2/']);
    const t = await firstValueFrom(loader.getTranslation('en'));
    expect(t).toEqual({ common: { labels: { a: 'root a', b: 'form b' } }, x: 'root x' });
    expect(b.asked).toEqual(['./i18n/en.json', './i18n/ITR2/en.json']);
  });

  it('counts a failed file as empty and writes one console error', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    const b = backend({ './i18n/en.json': { k: 'root' } });
    const loader = new MultiTranslateHttpLoaderWrapper(b, ['./i18n/', './i18n/ITR4/']);
    expect(await firstValueFrom(loader.getTranslation('en'))).toEqual({ k: 'root' });
    expect(errors).toHaveBeenCalledTimes(1);
  });

  it('is quiet about an optional file that fails', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    const loader = new MultiTranslateHttpLoaderWrapper(backend({}), [{ prefix: './i18n/', optional: true }]);
    expect(await firstValueFrom(loader.getTranslation('en'))).toEqual({});
    expect(errors).not.toHaveBeenCalled();
  });

  it('fetches the plain path while the cache-buster map is empty', async () => {
    (window as any).cb_str = '';
    const b = backend({ './assets/orvane-live-26/i18n/en.json': {} });
    await firstValueFrom(new MultiTranslateHttpLoaderWrapper(b, ['./assets/orvane-live-26/i18n/']).getTranslation('en'));
    expect(b.asked).toEqual(['./assets/orvane-live-26/i18n/en.json']);
  });

  it('follows the cache-buster map when it names the file', async () => {
    const key = cacheKey('./assets/orvane-live-26/i18n/en.json');
    expect(key).toBe('assets.orvane-live-26.i18n.en.json');
    (window as any).cb_str = btoa(JSON.stringify({ [key]: 'abc123' }));
    const b = backend({ './assets/orvane-live-26/i18n/chunked/en.abc123.json': { k: 'v' } });
    const t = await firstValueFrom(new MultiTranslateHttpLoaderWrapper(b, ['./assets/orvane-live-26/i18n/']).getTranslation('en'));
    expect(t).toEqual({ k: 'v' });
  });

  it('treats an unreadable map as empty', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    (window as any).cb_str = 'not base64 json!';
    const b = backend({ './i18n/en.json': { k: 'v' } });
    expect(await firstValueFrom(new MultiTranslateHttpLoaderWrapper(b, ['./i18n/']).getTranslation('en'))).toEqual({ k: 'v' });
  });
});
