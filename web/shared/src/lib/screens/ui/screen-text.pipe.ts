import { Pipe, PipeTransform } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { screenText } from '../screen-texts';

/** `translate` with the screens' own English texts behind it; impure so a language change shows at once. */
@Pipe({ name: 'screenText', standalone: false, pure: false })
export class ScreenTextPipe implements PipeTransform {
  constructor(private translate: TranslateService) {}

  transform(key: string, params?: Record<string, unknown>): string {
    const t = this.translate.instant(key, params);
    return screenText(key, typeof t === 'string' ? t : key);
  }
}
