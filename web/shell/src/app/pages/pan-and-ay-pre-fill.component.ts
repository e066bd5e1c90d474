import { Component } from '@angular/core';

// The PAN and year of the pre-filled data; an empty page until it is built.
@Component({ selector: 'app-pan-and-ay-pre-fill', standalone: false, template: '<section id="pan-and-ay-pre-fill"></section>' })
export class PanAndAyPreFillComponent {}
